#pragma once

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// Now and then changes a node at the mob's position, as a sheep eats grass.
void replace(Mob& mob, Vec3 position);

}  // namespace terravox
