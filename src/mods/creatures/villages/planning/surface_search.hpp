#pragma once

#include <optional>
#include <string>

#include "builtin/game.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

class KeptBlocks;

/// The most positions that one search tests: the start and those after it.
inline constexpr int surface_search_reach = 200;

/// Ground that a village building or path may stand on, with open space above it.
struct Surface {
  NodePos pos;
  std::string node_name;
};

/// Looks along the column of the start, up to `surface_search_reach` nodes: downward from a loaded start whose name
/// says "air", else upward. The blocks it reads are kept loaded, and a missing one is loaded at once. Nothing when no
/// surface lies within reach or a block cannot be had.
std::optional<Surface> find_surface(Game& game, NodePos start, KeptBlocks& kept);

}  // namespace terravox
