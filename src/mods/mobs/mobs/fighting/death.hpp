#pragma once

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// Settles a change of health: the hurt sound and the health display, or the death. True once the mob has died.
bool check_for_death(Mob& mob, const HarmCause& cause);

/// Drops the mob's items, once.
void item_drop(Mob& mob);

/// Takes it out of the world, and so out of the count of active mobs.
void remove_mob(Mob& mob);

}  // namespace terravox
