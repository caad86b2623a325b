#pragma once

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// Jumps onto the node in front, or in the end turns away from what it cannot climb. True when it jumped.
bool do_jump(Mob& mob);

/// Sets the acceleration for falling or floating, and deals the damage of a fall. True when that was deadly.
bool falling(Mob& mob, Vec3 position);

}  // namespace terravox
