#pragma once

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// The count of `hornytimer` at which a child has grown up.
inline constexpr double CHILD_GROW_TIME = 1200;

/// One pass of growing up, or of the breeding mood.
void breed(Mob& mob);

}  // namespace terravox
