#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// From now on, living players draw in the dropped items near them that they have room for.
void start_item_magnet(Game& game);

}  // namespace terravox
