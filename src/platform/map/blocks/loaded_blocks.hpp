#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/map/map_block.hpp"
#include "support/function_ref.hpp"
#include "support/random.hpp"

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

  /// As `find`, without the memory of the last lookup, so that several threads may look blocks up at once while none
  /// is loaded or unloaded.
  MapBlock* find_on_any_thread(BlockPos pos) const { return look_up(pos); }
  /// Asks for the memory of the table that finding the block begins with, so that a lookup soon after waits less.
  void prefetch_look_up(BlockPos pos) const;
  /// Asks for the rest of what finding the block reads, once what `prefetch_look_up` asked for has come.
  void prefetch_entry(BlockPos pos) const;

  /// A block found once and kept by whoever needs it again, such as an object in it. While no block of its share of
  /// the positions has been unloaded since, finding it again costs a comparison.
  struct Remembered {
    BlockPos pos;
    /// Of the position, kept so that finding the block again needs no hash of it.
    std::uint32_t share = 0;
    MapBlock* block = nullptr;
    std::uint64_t removals = 0;
  };

  /// As `find`, through the memory, which it brings up to date. The lookups that follow for the same block are cheap.
  MapBlock* find(BlockPos pos, Remembered& memory) const {
    if (!memory.block || pos != memory.pos || memory.removals != removals_[memory.share]) [[unlikely]] {
      const std::uint32_t share = removal_share(pos);
      memory = {pos, share, find(pos), removals_[share]};
    }
    last_pos_ = pos;
    last_block_ = memory.block;
    return memory.block;
  }

  /// Whether the block remembered has stayed loaded since, even where another block of its share was unloaded. The
  /// memory is brought up to date, so that asking again costs a comparison. A block unloaded and loaded again at the
  /// same position is another.
  bool is_still_loaded(Remembered& memory) const {
    if (memory.removals != removals_[memory.share]) [[unlikely]] {
      return is_still_loaded_after_removals(memory);
    }
    return memory.block != nullptr;
  }

  /// The memory of a block that is loaded now, made without finding it.
  Remembered remember(MapBlock& block) const {
    const std::uint32_t share = removal_share(block.pos);
    return {block.pos, share, &block, removals_[share]};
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

  /// Removals are counted apart for each share of the positions, so that blocks unloading far away, which a large
  /// world does in most steps, leave what is remembered elsewhere valid.
  static constexpr std::size_t removal_shares = 1024;

  static std::uint32_t removal_share(BlockPos pos) {
    return static_cast<std::uint32_t>(scramble(pos.key()) % removal_shares);
  }
  [[gnu::pure]] MapBlock* look_up(BlockPos pos) const;
  bool is_still_loaded_after_removals(Remembered& memory) const;

  mutable BlockPos last_pos_;
  mutable MapBlock* last_block_ = nullptr;
  std::array<std::uint64_t, removal_shares> removals_{};
  std::unique_ptr<Table> table_;
  ChangedBlockList changed_;
};

}  // namespace terravox
