#include "platform/map/search/sight.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/map/map.hpp"

namespace terravox {
namespace {

/// Where a line crosses the borders between cells along one axis, in fractions of its length.
class AxisCrossings {
 public:
  AxisCrossings(double from, double to, NodePos axis) {
    const int first = nearest_coordinate(from);
    const int last = nearest_coordinate(to);
    if (first == last) return;

    const int direction = last > first ? 1 : -1;
    step_ = axis * direction;
    remaining_ = std::abs(last - first);
    spacing_ = 1 / std::abs(to - from);
    next_ = std::abs(first + 0.5 * direction - from) * spacing_;
  }

  bool is_done() const { return remaining_ == 0; }
  double next() const { return is_done() ? std::numeric_limits<double>::infinity() : next_; }

  /// Gives the step into the next cell.
  NodePos cross() {
    --remaining_;
    next_ += spacing_;
    return step_;
  }

 private:
  NodePos step_;
  int remaining_ = 0;
  double spacing_ = 0;
  double next_ = 0;
};

}  // namespace

SightLine sight_line_clear(const Map& map, Vec3 from, Vec3 to) {
  NodePos cell = nearest_node(from);
  if (!from.is_finite() || !to.is_finite()) return {cell};

  std::array axes{AxisCrossings(from.x, to.x, {1, 0, 0}), AxisCrossings(from.y, to.y, {0, 1, 0}),
                  AxisCrossings(from.z, to.z, {0, 0, 1})};
  // However long the line is, the walk ends at the first unloaded cell.
  while (map.read_node(cell).is_air()) {
    AxisCrossings& nearest = *std::ranges::min_element(axes, {}, &AxisCrossings::next);
    if (nearest.is_done()) return {};
    cell = cell + nearest.cross();
  }
  return {cell};
}

}  // namespace terravox
