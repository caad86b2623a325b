#pragma once

#include <string>

#include "support/geometry/vec3.hpp"

namespace terravox {

/// An entity as it waits in a map block.
struct StoredEntity {
  std::string type_name;
  Vec3 position;
  Vec3 velocity;
  double heading = 0;
  int health = 0;
  std::string static_data;
  /// In game seconds.
  double stored_at = 0;
};

}  // namespace terravox
