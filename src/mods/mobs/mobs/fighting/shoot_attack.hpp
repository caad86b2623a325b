#pragma once

#include <string_view>

#include "mods/mobs/mobs/fighting/attack.hpp"

namespace terravox {

/// One step of standing and shooting at the target, whatever is in the way.
void shoot_attack(Mob& mob, const Engagement& engagement);

/// Spawns an entity, still at rest, and arms it if it is a `Projectile`. The handle tests false when none was made.
ObjectHandle spawn_arrow(const Mob& shooter, std::string_view type_name, Vec3 position);

}  // namespace terravox
