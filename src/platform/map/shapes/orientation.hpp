#pragma once

#include <optional>

#include "platform/map/node.hpp"
#include "support/geometry/box.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

inline constexpr int facing_count = 24;
inline constexpr int turns_per_axis = 4;
/// A second byte modulo these is its facing, or its wall mounting. The rest of it is a colour.
inline constexpr int facing_modulus = 32;
inline constexpr int wall_mount_modulus = 8;

/// One of the 24 ways to turn a node: where its top and its +z side point.
struct Orientation {
  NodePos up{0, 1, 0};
  NodePos forward{0, 0, 1};

  /// Colour bits are ignored. Nothing for the facings 24 to 31.
  static std::optional<Orientation> of_facing(int facing);
  /// By its facing, or standing on the face that it is mounted on. Any other node is unturned.
  static Orientation of(Node node);

  /// `up` and `forward` must be at right angles.
  int facing() const;
  Vec3 turn(Vec3 vector) const;
  Box turn(const Box& box) const { return Box(turn(box.min), turn(box.max)).sorted(); }

  friend constexpr bool operator==(const Orientation&, const Orientation&) = default;
};

/// From the node to the face that it is mounted on. Colour bits are ignored. Nothing for the mountings 6 and 7.
std::optional<NodePos> direction_from_wall_mount(int mount);

bool has_facing(Node node);
bool is_wall_mounted(Node node);
/// The direction of a wall-mounted node's mounting; one that has none counts as the ceiling.
NodePos mounted_towards(Node node);

}  // namespace terravox
