#pragma once

#include <concepts>
#include <cstddef>

#include "support/geometry/node_pos.hpp"

namespace terravox {

/// A box of nodes that includes both of its corners.
struct NodeArea {
  NodePos min;
  NodePos max;

  /// The corners may come in either order.
  static constexpr NodeArea between(NodePos a, NodePos b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
            {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}};
  }

  static constexpr NodeArea around(NodePos center, int radius) {
    return {center - NodePos{radius, radius, radius}, center + NodePos{radius, radius, radius}};
  }

  constexpr NodePos extent() const { return max - min + NodePos{1, 1, 1}; }
  constexpr bool is_empty() const { return max.x < min.x || max.y < min.y || max.z < min.z; }

  constexpr std::int64_t volume() const {
    const NodePos size = extent();
    return is_empty() ? 0 : std::int64_t{size.x} * size.y * size.z;
  }

  constexpr bool contains(NodePos pos) const {
    return pos.x >= min.x && pos.x <= max.x && pos.y >= min.y && pos.y <= max.y && pos.z >= min.z && pos.z <= max.z;
  }

  /// Empty when the two do not meet.
  constexpr NodeArea clipped_to(const NodeArea& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y), std::max(min.z, other.min.z)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y), std::min(max.z, other.max.z)}};
  }

  /// The part from one height to another, both included; it may be empty.
  constexpr NodeArea between_heights(int lowest_y, int highest_y) const {
    return clipped_to({{min.x, lowest_y, min.z}, {max.x, highest_y, max.z}});
  }

  /// On both sides of each axis. A negative margin shrinks it.
  constexpr NodeArea grown_by(NodePos margin) const { return {min - margin, max + margin}; }

  /// Visits every x and z, x fastest, whatever the heights.
  constexpr void for_each_column(std::invocable<int, int> auto visit) const {
    for (int z = min.z; z <= max.z; ++z) {
      for (int x = min.x; x <= max.x; ++x) visit(x, z);
    }
  }

  /// Visits every position, x fastest and z slowest.
  constexpr void for_each(std::invocable<NodePos> auto visit) const {
    for (int z = min.z; z <= max.z; ++z) {
      for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) visit(NodePos{x, y, z});
      }
    }
  }

  friend constexpr bool operator==(const NodeArea&, const NodeArea&) = default;
};

/// Maps the positions of an area to the indices of a flat array, in the order of `NodeArea::for_each`.
class RegionIndexer {
 public:
  constexpr explicit RegionIndexer(const NodeArea& area)
      : origin_(area.min), y_stride_(area.extent().x), z_stride_(y_stride_ * area.extent().y) {}

  constexpr std::size_t index(NodePos pos) const {
    const NodePos offset = pos - origin_;
    return offset.x + offset.y * y_stride_ + offset.z * z_stride_;
  }

  constexpr std::size_t y_stride() const { return y_stride_; }
  constexpr std::size_t z_stride() const { return z_stride_; }

 private:
  NodePos origin_;
  std::size_t y_stride_;
  std::size_t z_stride_;
};

}  // namespace terravox
