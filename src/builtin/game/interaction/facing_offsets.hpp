#pragma once

#include <array>
#include <optional>

#include "support/geometry/node_pos.hpp"

namespace terravox {

/// Horizontal offsets to a neighbour, for a node whose facing was written by placement: entry n belongs to facing n.
/// Right and left are the placer's hands, forward is his looking direction.
inline constexpr std::array<NodePos, 4> fdir_to_right{{{1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 0, 1}}};
inline constexpr std::array<NodePos, 4> fdir_to_left{{{-1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}}};
inline constexpr std::array<NodePos, 4> fdir_to_fwd{{{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}}};

/// The same for a wall mounting; entry n belongs to mounting n + 2, as ceilings and floors have none.
inline constexpr int first_wall_mount = 2;
inline constexpr std::array<NodePos, 4> wall_fdir_to_right{{{-1, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}}};
inline constexpr std::array<NodePos, 4> wall_fdir_to_left{{{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};
inline constexpr std::array<NodePos, 4> wall_fdir_to_fwd{{{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}}};

/// Nothing for a facing beyond the table.
inline std::optional<NodePos> offset_for_facing(const std::array<NodePos, 4>& table, int facing) {
  if (facing < 0 || facing >= static_cast<int>(table.size())) return std::nullopt;
  return table[facing];
}

}  // namespace terravox
