#pragma once

#include <optional>
#include <vector>

#include "platform/platform.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// How far a path may stray, climb and fall.
struct PathLimits {
  /// How far the path may stray outside the box that start and goal span.
  int search_distance = 16;
  int max_jump = 1;
  int max_drop = 1;
};

/// The cells that a walker's feet pass through, start and goal included, by A*. Nothing when there is no way.
/// The walker takes up one cell, and steps along x or z. Start and goal may be up to `max_drop` above the ground.
std::optional<std::vector<NodePos>> plan_walk_path(const Map& map, NodePos start, NodePos goal, PathLimits limits);

}  // namespace terravox
