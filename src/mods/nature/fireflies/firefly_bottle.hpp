#pragma once

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"

namespace terravox {

/// A lamp that stands on something, made of a caught firefly and an empty glass bottle. A click lets the firefly go.
void define_firefly_bottle(Game& game, const Translator& translate);

}  // namespace terravox
