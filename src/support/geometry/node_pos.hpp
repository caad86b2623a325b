#pragma once

#include <array>
#include <compare>
#include <cstdint>

#include "support/geometry/vec3.hpp"

namespace terravox {

/// The cell of a node, or a whole-number offset between cells. A node's centre lies on its position.
struct NodePos {
  int x = 0;
  int y = 0;
  int z = 0;

  constexpr NodePos above(int count = 1) const { return {x, y + count, z}; }
  constexpr NodePos below(int count = 1) const { return {x, y - count, z}; }
  constexpr Vec3 center() const { return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(z)}; }

  friend constexpr NodePos operator-(NodePos a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr NodePos operator+(NodePos a, NodePos b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr NodePos operator-(NodePos a, NodePos b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr NodePos operator*(NodePos a, int factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
  friend constexpr auto operator<=>(NodePos, NodePos) = default;
};

inline constexpr std::array<NodePos, 4> horizontal_offsets{{{-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};
inline constexpr std::array<NodePos, 6> face_offsets{
    {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};

/// Rounds halves upward. A huge or undefined coordinate lands far outside the world instead of overflowing.
inline int nearest_coordinate(double coordinate) {
  constexpr int far_outside = 1'000'000;
  if (!(std::abs(coordinate) < far_outside)) return coordinate < 0 ? -far_outside : far_outside;

  const double shifted = coordinate + 0.5;
  const int truncated = static_cast<int>(shifted);
  return truncated - (shifted < truncated ? 1 : 0);
}

/// The node that contains a point.
inline NodePos nearest_node(Vec3 point) {
  return {nearest_coordinate(point.x), nearest_coordinate(point.y), nearest_coordinate(point.z)};
}

/// A map key that is unique for every position within a million nodes of the origin.
constexpr std::uint64_t position_key(NodePos pos) {
  constexpr std::uint64_t mask = (1U << 21) - 1;
  return (static_cast<std::uint64_t>(pos.x) & mask) | (static_cast<std::uint64_t>(pos.y) & mask) << 21 |
         (static_cast<std::uint64_t>(pos.z) & mask) << 42;
}

}  // namespace terravox
