#pragma once

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"

namespace terravox {

/// Cheese, cooked from a bucket of milk, and the block that nine of them make.
void define_dairy(Game& game, const Translator& S);

}  // namespace terravox
