#pragma once

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// For a mob that finds no way: builds it up towards a higher goal, or else digs a door in front of it.
/// Protected nodes stay as they are.
void make_room(Mob& mob, Vec3 start, NodePos goal);

}  // namespace terravox
