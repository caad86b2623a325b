#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// Plays a sound at the mob, at a slightly random pitch. The empty name is silence.
void mob_sound(const Mob& mob, std::string_view sound);

/// A short burst of particles.
struct ParticleBurst {
  int amount = 1;
  std::string_view texture;
  double min_size = 1;
  double max_size = 1;
  /// The highest speed along each axis.
  double radius = 2;
  double gravity = mob_gravity;
  int glow = 0;
  /// Unset, particles start in any direction. With true none starts downward, and with false all rise at full speed.
  std::optional<bool> fall;
};

void effect(Game& game, Vec3 position, const ParticleBurst& burst);

}  // namespace terravox
