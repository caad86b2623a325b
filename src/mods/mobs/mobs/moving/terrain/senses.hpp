#pragma once

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// Whether nothing solid is in the way. Behind a plant or the like, the look goes on in steps of that size.
bool line_of_sight(const Mob& mob, Vec3 from, Vec3 to, double step_size = 1);

bool is_node_dangerous(const Mob& mob, const ItemType& node);

/// Whether it faces a drop that it fears, or one that ends on a node that would hurt it.
bool is_at_cliff(const Mob& mob);

}  // namespace terravox
