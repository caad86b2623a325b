#pragma once

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// What the framework does about a punch. True when the punch was ignored or ended early.
bool on_punch(Mob& mob, const Punch& punch);

}  // namespace terravox
