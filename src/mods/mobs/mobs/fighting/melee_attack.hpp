#pragma once

#include "mods/mobs/mobs/fighting/attack.hpp"

namespace terravox {

/// One step of closing in on the target, and of striking it about once a second.
void melee_attack(Mob& mob, Engagement engagement, double seconds);

}  // namespace terravox
