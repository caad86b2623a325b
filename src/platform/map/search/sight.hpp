#pragma once

#include <optional>

#include "platform/platform.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// Tests true when the line is clear.
struct SightLine {
  std::optional<NodePos> blocked_at;

  explicit operator bool() const { return !blocked_at; }
};

/// Walks every cell that the line passes through, and stops at the first that is not air.
SightLine sight_line_clear(const Map& map, Vec3 from, Vec3 to);

}  // namespace terravox
