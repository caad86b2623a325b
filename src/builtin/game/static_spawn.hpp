#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// Puts new and respawning players at the setting "static_spawnpoint", whenever it holds a position.
void define_static_spawn(Game& game);

}  // namespace terravox
