#pragma once

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// One server step. It falls and turns on each, looks at the nodes around it four times a second, and runs its
/// behaviour once a second, or on every step while it attacks.
void step_mob(Mob& mob, double seconds);

}  // namespace terravox
