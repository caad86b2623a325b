#pragma once

#include "builtin/game.hpp"
#include "mods/building/walls/walls.hpp"

namespace terravox {

/// The post, the "_full" and "_inv" forms, and the recipe of six items.
void define_joining_wall(Game& game, const JoiningWallDef& wall);

}  // namespace terravox
