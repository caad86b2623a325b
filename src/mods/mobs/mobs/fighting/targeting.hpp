#pragma once

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// Whether it is one that picks no fight by day, and it is day.
bool day_docile(const Mob& mob);

/// Looks around for someone to attack.
void general_attack(Mob& mob);

/// Looks around for someone to flee from.
void do_runaway_from(Mob& mob);

}  // namespace terravox
