/*
 * Builds chunks that need no terrain: level ground with sunlit air above, or air alone. Both kinds
 * go through `generate_level_chunk`, which decides block by block and never mixes ground and air
 * in one block.
 */
#include "platform/mapgen/terrain/flat_world.hpp"

#include "platform/items/definitions/node_type_def.hpp"

namespace terravox {
namespace {

static_assert(BlockPos::of({0, flat_ground_y, 0}) != BlockPos::of({0, flat_ground_y + 1, 0}),
              "The ground must end where a block does, so that every block is uniform.");

BlockCells fill_within_world(BlockPos block, NodeCell cell) {
  const NodeArea inside = block.area().clipped_to(world_area);
  // A block wholly inside the world is made from a single cell. One that crosses the border gets
  // only its inner cells set.
  if (inside == block.area()) return BlockCells(cell);

  BlockCells cells;
  inside.for_each([&](NodePos pos) { cells.set(cell_index(pos), cell); });
  return cells;
}

GeneratedChunk generate_level_chunk(const NodeArea& area, ContentId ground, int ground_y) {
  constexpr NodeCell sunlit_air{.content = CONTENT_ID_AIR, .param1 = sunlight_level};

  GeneratedChunk chunk{.area = area};
  chunk.blocks.reserve(area.volume() / nodes_per_block);
  for_each_block(area, [&](BlockPos block) {
    // Looking at the origin is enough only because the ground ends at the top of a block: with
    // ground up to -1, a block that starts at 0 is air.
    const bool is_ground = block.origin().y <= ground_y;
    chunk.blocks.push_back(fill_within_world(block, is_ground ? NodeCell{ground} : sunlit_air));
  });
  chunk.output.height_map.assign(area.extent().x * area.extent().z, height_map_entry(area, ground_y));
  return chunk;
}

}  // namespace

GeneratedChunk generate_flat_chunk(const NodeArea& area, ContentId ground) {
  return generate_level_chunk(area, ground, flat_ground_y);
}

GeneratedChunk generate_sky_chunk(const NodeArea& area) {
  // With the ground level just under the area no block counts as ground, and the height map is
  // made for that level.
  return generate_level_chunk(area, CONTENT_ID_AIR, area.min.y - 1);
}

}  // namespace terravox
