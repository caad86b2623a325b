#pragma once

#include <vector>

#include "platform/map/block_cells.hpp"

namespace terravox {

/// What the generator can tell about the chunk that it has just made.
struct MapGeneratorOutput {
  /// The height of the ground in each column, x fastest; minus or plus `world_limit` where it is not in the chunk.
  std::vector<int> height_map;
  /// A position in the air just above the floor of each room. Empty unless notices were requested.
  std::vector<NodePos> dungeon_rooms;
  std::vector<NodePos> temple_rooms;
};

/// The nodes that the generator made for a chunk, ready to go into the map.
struct GeneratedChunk {
  NodeArea area;
  /// Lit, in the order of `for_each_block`. Cells outside `world_area` are "ignore".
  std::vector<BlockCells> blocks;
  /// Liquid that has somewhere to flow.
  std::vector<NodePos> unsettled_liquids;
  MapGeneratorOutput output;
};

/// What the height map says of a column whose ground lies at this height.
constexpr int height_map_entry(const NodeArea& chunk, int ground_y) {
  if (ground_y < chunk.min.y) return -world_limit;
  return ground_y > chunk.max.y ? world_limit : ground_y;
}

}  // namespace terravox
