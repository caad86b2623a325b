#pragma once

#include <optional>

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// A full punch of that much "fleshy" damage, as bites, falls and blasts deal it.
void strike_flesh(ObjectHandle target, ObjectHandle puncher, double damage, std::optional<Vec3> direction = {});

/// For explosions: lets the mob, or its type's `on_blast`, deal with the damage.
BlastOutcome on_blast(Mob& mob, double damage);

}  // namespace terravox
