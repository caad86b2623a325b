#pragma once

#include "support/geometry/node_area.hpp"

namespace terravox {

inline constexpr int block_edge = 16;
inline constexpr int nodes_per_block = block_edge * block_edge * block_edge;

/// Nodes and objects exist from minus to plus this on every axis.
inline constexpr int world_limit = 31000;

inline constexpr NodeArea world_area = NodeArea::around({}, world_limit);

/// Whether objects, sounds and particles may be put there.
inline bool position_usable(Vec3 position) {
  return std::abs(position.x) <= world_limit && std::abs(position.y) <= world_limit &&
         std::abs(position.z) <= world_limit;
}

/// The position of a map block, in blocks.
struct BlockPos {
  int x = 0;
  int y = 0;
  int z = 0;

  static constexpr BlockPos of(NodePos pos) { return {pos.x >> 4, pos.y >> 4, pos.z >> 4}; }

  constexpr NodePos origin() const { return NodePos{x, y, z} * block_edge; }
  constexpr NodeArea area() const { return {origin(), origin() + NodePos{15, 15, 15}}; }
  /// The nodes of this block and of those up to `blocks` away on every axis.
  constexpr NodeArea surroundings(int blocks) const {
    const NodePos margin = NodePos{block_edge, block_edge, block_edge} * blocks;
    return {area().min - margin, area().max + margin};
  }
  constexpr BlockPos offset_by(NodePos blocks) const { return {x + blocks.x, y + blocks.y, z + blocks.z}; }
  constexpr std::uint64_t key() const { return position_key({x, y, z}); }

  friend constexpr auto operator<=>(BlockPos, BlockPos) = default;
};

/// A node's place within its block, x fastest and z slowest.
constexpr int cell_index(NodePos pos) {
  return (pos.x & 15) | (pos.y & 15) << 4 | (pos.z & 15) << 8;
}

constexpr NodePos cell_offset(int index) {
  return {index & 15, index >> 4 & 15, index >> 8};
}

/// Visits every block that the area touches.
constexpr void for_each_block(const NodeArea& area, std::invocable<BlockPos> auto visit) {
  const BlockPos low = BlockPos::of(area.min);
  const BlockPos high = BlockPos::of(area.max);
  NodeArea{{low.x, low.y, low.z}, {high.x, high.y, high.z}}.for_each([&](NodePos block) {
    visit(BlockPos{block.x, block.y, block.z});
  });
}

}  // namespace terravox
