#pragma once

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// Looks around for someone to attack.
void general_attack(Mob& mob);

/// Looks around for someone to flee from.
void do_runaway_from(Mob& mob);

}  // namespace terravox
