#pragma once

#include <optional>

#include "platform/items/digging/dig_capabilities.hpp"
#include "platform/objects/object_handle.hpp"

namespace terravox {

/// One hit on an object.
struct Punch {
  /// May be absent.
  ObjectHandle puncher;
  double seconds_since_last_punch = 1e6;
  /// Borrowed for the call. Without them the hit does no damage.
  const DigCapabilities* capabilities = nullptr;
  std::optional<Vec3> direction;
};

/// What a hit does: the health that the object loses and the wear that the punching tool takes.
struct PunchEffect {
  int damage = 0;
  int wear = 0;
};

/// What the platform makes of a hit on an object with these ratings.
PunchEffect punch_effect(const Punch& punch, const ArmorRatings& armor);

}  // namespace terravox
