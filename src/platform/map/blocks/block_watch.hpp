#pragma once

#include <cstdint>

#include "platform/map/blocks/loaded_blocks.hpp"

namespace terravox {

/// A loaded block as something derived from its cells last saw it. What was derived holds while the block stays
/// loaded and its nodes are not marked again.
struct BlockWatch {
  /// Brought up to date as it is checked, which changes no outcome.
  mutable LoadedBlocks::Remembered memory;
  std::uint64_t node_marks = 0;

  /// False where no block is loaded at the position.
  bool watch(const LoadedBlocks& blocks, BlockPos pos) {
    const MapBlock* block = blocks.find(pos, memory);
    if (block) node_marks = block->node_marks.count();
    return block != nullptr;
  }

  /// A block unloaded meanwhile is another, even where the same is loaded again.
  bool is_still_loaded(const LoadedBlocks& blocks) const { return blocks.is_still_loaded(memory); }
  /// Only for a block still loaded.
  bool is_marked() const { return memory.block->node_marks.count() != node_marks; }
  bool is_unchanged(const LoadedBlocks& blocks) const { return is_still_loaded(blocks) && !is_marked(); }
  /// Only for a block still loaded, whose marked nodes were found the same.
  void catch_up() { node_marks = memory.block->node_marks.count(); }
};

}  // namespace terravox
