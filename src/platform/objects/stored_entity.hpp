#pragma once

#include <string>
#include <string_view>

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

/// The same, its texts borrowed for the moment of a write: a checkpoint takes thousands of live entities into one
/// record, and none of them needs texts of its own on the way.
struct StoredEntityView {
  std::string_view type_name;
  Vec3 position;
  Vec3 velocity;
  double heading = 0;
  int health = 0;
  std::string_view static_data;
  double stored_at = 0;
};

}  // namespace terravox
