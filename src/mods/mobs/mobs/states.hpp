#pragma once

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// How long a mob runs after a bad fright.
inline constexpr int runaway_passes = 5;

/// One behaviour pass of the mob's current state. True when the mob has exploded and is gone.
bool do_states(Mob& mob, double seconds);

/// Stops it and lets it stand there. Its state stays as it is.
void halt(Mob& mob);

/// Turns away from the threat, to run for that many passes.
void flee_from(Mob& mob, Vec3 threat, int passes);

}  // namespace terravox
