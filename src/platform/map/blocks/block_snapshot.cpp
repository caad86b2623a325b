/*
 * Copies one block, collects changes beside the copy and writes back only what differs. The
 * constructor loads the block and settles light before it takes the cells, `cell_at` lays the
 * contents that were set over the copy, and `store` compares each with the content first copied.
 */
#include "platform/map/blocks/block_snapshot.hpp"

#include <algorithm>
#include <utility>

#include "platform/items/item_table.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/map/blocks/buffered_writes.hpp"
#include "platform/map/light/lighting.hpp"
#include "platform/map/map.hpp"
#include "support/errors.hpp"

namespace terravox {

BlockSnapshot::BlockSnapshot(Platform& platform, BlockPos pos) : platform_(&platform), pos_(pos) {
  platform.blocks.load_block(pos);
  platform.lighting.settle();
  if (const MapBlock* block = platform.map.find_block(pos)) {
    cells_ = block->cells;
    is_loaded_ = true;
  }
}

NodeCell BlockSnapshot::cell_at(NodePos pos) const {
  const int index = cell_index(pos);
  NodeCell cell = cells_.at(index);
  cell.content = is_set_[index] ? set_contents_.at(index) : copied_content(index);
  return cell;
}

void BlockSnapshot::set_content(NodePos pos, ContentId content) {
  const int index = cell_index(pos);
  // Only the first change notes the copied content, so a node set to something else and then back
  // again counts as unchanged when it is stored.
  if (!is_set_[index]) originals_.push_back({index, copied_content(index)});
  is_set_[index] = true;
  set_contents_[index] = content;
}

void BlockSnapshot::store() {
  const std::size_t id_count = platform_->item_table.node_traits().size();
  // Checked before anything is let go or written, so a throw leaves both the map and the snapshot
  // as they were.
  if (std::ranges::any_of(set_contents_, [&](const auto& set) { return set.second >= id_count; })) {
    throw ModError("a map buffer was given an unknown content id");
  }

  cells_ = BlockCells();
  std::ranges::sort(originals_, {}, &Original::index);
  BufferedWrites writes(*platform_);
  for (const Original& original : std::exchange(originals_, {})) {
    const ContentId wanted = set_contents_.at(original.index);
    if (wanted == original.content || wanted == CONTENT_ID_UNLOADED || original.content == CONTENT_ID_UNLOADED) {
      continue;
    }
    writes.write(pos_.origin() + cell_offset(original.index), wanted);
  }
  is_set_.reset();
  set_contents_.clear();

  writes.settle();
}

/// Aliases and unknown names read as the type that they stand for.
ContentId BlockSnapshot::copied_content(int index) const {
  const ContentId content = cells_.at(index).content;
  return is_loaded_ ? platform_->item_table.type_of(content).content_id : content;
}

}  // namespace terravox
