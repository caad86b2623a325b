#pragma once

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// The count of `hornytimer` at which a child has grown up.
inline constexpr double CHILD_GROW_TIME = 1200;

/// Makes the mob a child, to grow up in time into the adult look: until then it is half the size of that look.
void make_child(Mob& mob, const MobLook& adult);
/// In the mob's own adult look.
inline void make_child(Mob& mob) {
  make_child(mob, mob.base);
}

/// One pass of growing up, or of the breeding mood.
void breed(Mob& mob);

}  // namespace terravox
