#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/map/map_block.hpp"
#include "support/function_ref.hpp"

namespace terravox {

/// Owns the blocks that are in memory. Most lookups ask for the same block as the one before, and cost a comparison.
class LoadedBlocks {
 public:
  LoadedBlocks();
  ~LoadedBlocks();

  MapBlock* find(BlockPos pos) const {
    if (pos != last_pos_) [[unlikely]] {
      last_block_ = look_up(pos);
      last_pos_ = pos;
    }
    return last_block_;
  }

  /// A block found once and kept by whoever needs it again, such as an object in it. While no block has been unloaded
  /// since, finding it again costs a comparison.
  struct Remembered {
    BlockPos pos;
    MapBlock* block = nullptr;
    std::uint64_t removals = 0;
  };

  /// As `find`, through the memory, which it brings up to date. The lookups that follow for the same block are cheap.
  MapBlock* find(BlockPos pos, Remembered& memory) const {
    if (!memory.block || pos != memory.pos || memory.removals != removals_) [[unlikely]] {
      memory = {pos, find(pos), removals_};
    }
    last_pos_ = pos;
    last_block_ = memory.block;
    return memory.block;
  }

  /// No block may be loaded at its position.
  MapBlock& insert(MapBlock block);
  std::unique_ptr<MapBlock> remove(BlockPos pos);

  /// The positions of the blocks that have changed since the last call, with some that need nothing; see
  /// `BlockChanges`. Whoever takes them stores the changes of each block that is still loaded.
  ChangedBlockList take_changed() { return std::exchange(changed_, {}); }

  int size() const;
  /// In no particular order. The visitor must not load or unload blocks.
  void for_each(FunctionRef<void(MapBlock&)> visit) const;
  /// Sorted.
  std::vector<BlockPos> positions() const;

 private:
  struct Table;

  [[gnu::pure]] MapBlock* look_up(BlockPos pos) const;

  mutable BlockPos last_pos_;
  mutable MapBlock* last_block_ = nullptr;
  std::uint64_t removals_ = 0;
  std::unique_ptr<Table> table_;
  ChangedBlockList changed_;
};

}  // namespace terravox
