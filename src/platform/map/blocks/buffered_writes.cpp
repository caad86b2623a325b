/*
 * Changes blocks at once, but leaves light and liquids behind until the queued writes are settled.
 */
#include "platform/map/blocks/buffered_writes.hpp"

#include <utility>

#include "platform/map/blocks/block_loader.hpp"
#include "platform/map/light/lighting.hpp"
#include "platform/map/liquids/liquids.hpp"
#include "platform/map/map_block.hpp"

namespace terravox {

void BufferedWrites::write(NodePos pos, ContentId content) {
  MapBlock* block = platform_->blocks.load_block(BlockPos::of(pos));
  if (!block) return;

  const NodeCell old_cell = block->cells.at(cell_index(pos));
  block->cells.set(cell_index(pos), {content, old_cell.param1, old_cell.param2});
  block->mark_nodes();
  writes_.push_back({pos, old_cell});
}

void BufferedWrites::settle() {
  const Lighting::Batch batch(platform_->lighting);
  // The queue is emptied in the order of writing. A node written from 3 to 5 to 7 is in it twice,
  // with old contents 3, then 5.
  for (const auto& [pos, old_cell] : std::exchange(writes_, {})) {
    platform_->lighting.node_changed(pos, old_cell);
    platform_->liquids.node_changed(pos);
  }
}

}  // namespace terravox
