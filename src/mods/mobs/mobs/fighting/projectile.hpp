#pragma once

#include "platform/objects/object_id.hpp"

namespace terravox {

/// A second base for an entity that mobs shoot. Any other entity can be shot too: it flies at the default speed, and
/// is told nothing.
struct Projectile {
  static constexpr double default_velocity = 1;

  /// In nodes per second.
  double velocity = default_velocity;
  /// It has been shot, and not merely spawned or loaded.
  bool is_armed = false;
  /// The shooter, which it must not hit.
  ObjectId owner_id;
};

}  // namespace terravox
