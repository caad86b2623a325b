#pragma once

#include "platform/map/node.hpp"
#include "platform/objects/object_handle.hpp"

namespace terravox {

/// The nodes that decide how a body moves and lands.
struct Footing {
  /// What the feet are in.
  Node around_feet;
  /// What lies under them; at an edge, the node that still carries the body.
  Node ground;

  bool is_loaded() const { return !around_feet.is_ignore() && !ground.is_ignore(); }
};

Footing footing_of(const Map& map, ObjectHandle body);

}  // namespace terravox
