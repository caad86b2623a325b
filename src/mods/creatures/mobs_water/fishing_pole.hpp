#pragma once

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"

namespace terravox {

/// A tool that, cast into a water source, now and then catches a raw fish, or a live one when there is an empty bucket
/// to put it in.
void define_fishing_pole(Game& game, const Translator& S);

}  // namespace terravox
