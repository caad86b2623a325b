#pragma once

#include <optional>

#include "mods/mobs/mobs/fighting/attack.hpp"

namespace terravox {

/// One step of a chase by a mob that seeks paths. It plans a way to its target when it is stuck, or has just lost
/// sight of the target or its level.
void smart_mobs(Mob& mob, const Engagement& engagement, double seconds);

/// The point of the planned way to run at now. Nothing when the mob gives the way up.
std::optional<Vec3> next_waypoint(Mob& mob, const Engagement& engagement);

}  // namespace terravox
