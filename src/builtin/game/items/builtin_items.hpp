#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// Registers "unknown", "air", "ignore" and the hand.
void define_builtin_items(Game& game);

}  // namespace terravox
