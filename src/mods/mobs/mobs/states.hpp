#pragma once

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// One behaviour pass of the mob's current state. True when the mob has exploded and is gone.
bool do_states(Mob& mob, double seconds);

}  // namespace terravox
