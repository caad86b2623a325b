#pragma once

#include "builtin/game.hpp"

namespace terravox {

inline constexpr char static_spawn_setting[] = "static_spawnpoint";

/// Puts new and respawning players at that setting, whenever it holds a position.
void define_static_spawn(Game& game);

}  // namespace terravox
