#pragma once

#include "support/geometry/vec3.hpp"

namespace terravox {

/// An axis-aligned box in nodes, relative to a node's centre or an object's position.
struct Box {
  Vec3 min;
  Vec3 max;

  constexpr Box() = default;
  constexpr Box(Vec3 lowest, Vec3 highest) : min(lowest), max(highest) {}
  constexpr Box(double x1, double y1, double z1, double x2, double y2, double z2) : min{x1, y1, z1}, max{x2, y2, z2} {}

  /// A box given in sixteenths of a node, the grid on which the shapes of nodes are drawn.
  static constexpr Box in_sixteenths(double x1, double y1, double z1, double x2, double y2, double z2) {
    return Box{x1, y1, z1, x2, y2, z2}.scaled(1.0 / 16);
  }

  static constexpr Box cube(double half_edge) {
    return {-half_edge, -half_edge, -half_edge, half_edge, half_edge, half_edge};
  }

  constexpr Box moved_by(Vec3 offset) const { return {min + offset, max + offset}; }
  constexpr Box scaled(double factor) const { return {min * factor, max * factor}; }

  constexpr Box grown_by(double margin) const { return {min - margin, max + margin}; }

  /// The smallest box that holds both.
  constexpr Box joined_with(const Box& other) const {
    return {vector::sort(min, other.min).first, vector::sort(max, other.max).second};
  }

  /// Definitions may give their corners in either order.
  constexpr Box sorted() const {
    const auto [lowest, highest] = vector::sort(min, max);
    return {lowest, highest};
  }

  /// Boxes that only touch do not overlap.
  constexpr bool overlaps(const Box& other) const {
    return min.x < other.max.x && max.x > other.min.x && min.y < other.max.y && max.y > other.min.y &&
           min.z < other.max.z && max.z > other.min.z;
  }

  friend constexpr bool operator==(const Box&, const Box&) = default;
};

}  // namespace terravox
