#pragma once

#include "platform/objects/object_handle.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// Whether a player points at nothing, a node or an object.
enum class AimKind { nothing, node, object };

/// What a player points at.
struct AimTarget {
  AimKind aim_kind = AimKind::nothing;
  NodePos aim_node_pos;
  /// The cell in front of the pointed face.
  NodePos aim_place_pos;
  ObjectHandle aim_object;

  static AimTarget at_node(NodePos pointed, NodePos in_front) { return {AimKind::node, pointed, in_front, {}}; }
  static AimTarget at_object(ObjectHandle object) { return {AimKind::object, {}, {}, object}; }

  bool is_node() const { return aim_kind == AimKind::node; }
};

}  // namespace terravox
