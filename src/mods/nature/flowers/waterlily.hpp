#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// The waterlily, which is placed on still water and opens by day.
void define_waterlily(Game& game);

}  // namespace terravox
