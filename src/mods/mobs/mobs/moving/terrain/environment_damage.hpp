#pragma once

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// One second of what water, fire, air, light and solid nodes do to the mob. True when it died, or was halted at the
/// edge of the world.
bool do_env_damage(Mob& mob);

}  // namespace terravox
