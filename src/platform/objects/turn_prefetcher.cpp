#include "platform/objects/turn_prefetcher.hpp"

#include <algorithm>

#include "platform/map/map.hpp"
#include "support/prefetch.hpp"

namespace terravox {
namespace {

// Each of these begins with what every step reads.
constexpr std::size_t record_bytes_in_use = 320;
constexpr std::size_t entity_bytes_in_use = 192;
constexpr std::size_t block_bytes_in_use = 128;

/// The nodes that a turn is likely to read, relative to the object's own.
constexpr NodeArea read_at_rest{{0, -1, 0}, {0, 0, 0}};
constexpr NodeArea read_in_motion{{-1, -1, -1}, {1, 2, 1}};

std::span<ObjectRecord* const> first_batch(std::span<ObjectRecord* const> objects) {
  return objects.first(std::min(objects.size(), TurnPrefetcher::batch_size));
}

/// The nodes along x lie side by side in memory, so one of each row is enough.
void prefetch_nodes(const BlockCells& cells, const NodeArea& nodes) {
  prefetch_memory(cells.contents().data());
  if (cells.is_uniform()) return prefetch_memory(cells.cells().data());

  for (int z = nodes.min.z; z <= nodes.max.z; ++z) {
    for (int y = nodes.min.y; y <= nodes.max.y; ++y) prefetch_memory(&cells.cells()[cell_index({nodes.min.x, y, z})]);
  }
}

}  // namespace

/// Each loop follows one link of the chain from a record to its nodes, which the loop before it has asked for.
void TurnPrefetcher::prepare_batch(std::span<ObjectRecord* const> waiting) {
  const std::span<ObjectRecord* const> batch = first_batch(waiting);
  patches_.clear();
  for (ObjectRecord* object : batch) {
    prefetch_memory(object->entity.get(), entity_bytes_in_use);
    list_patches(*object);
  }
  for (Patch& patch : patches_) {
    if (!patch.block) patch.block = map_.find_block(patch.block_pos);
    prefetch_memory(patch.block, block_bytes_in_use);
  }
  for (const ObjectRecord* next : first_batch(waiting.subspan(batch.size())))
    prefetch_memory(next, record_bytes_in_use);
  for (const Patch& patch : patches_) {
    if (patch.block) prefetch_nodes(patch.block->cells, patch.nodes);
  }
}

/// The object's own block it knows already, mostly.
void TurnPrefetcher::list_patches(ObjectRecord& object) {
  const NodePos node = nearest_node(object.position);
  const BlockPos home = BlockPos::of(node);
  const NodeArea& read = object.velocity == Vec3{} ? read_at_rest : read_in_motion;
  const NodeArea nodes{node + read.min, node + read.max};
  for_each_block(nodes, [&](BlockPos pos) {
    const MapBlock* block = pos == home ? map_.find_block(pos, object.home_block) : nullptr;
    patches_.push_back({pos, nodes.clipped_to(pos.area()), block});
  });
}

}  // namespace terravox
