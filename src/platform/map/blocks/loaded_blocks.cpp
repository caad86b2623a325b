#include "platform/map/blocks/loaded_blocks.hpp"

#include <algorithm>
#include <utility>

#include "support/memory/large_page_memory.hpp"
#include "support/prefetch.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

/// The table keeps blocks in patches of this many on each axis, as a power of two.
constexpr int patch_bits = 2;
constexpr int patch_edge = 1 << patch_bits;
constexpr int patch_mask = patch_edge - 1;

std::uint64_t patch_key(BlockPos pos) {
  return BlockPos{pos.x >> patch_bits, pos.y >> patch_bits, pos.z >> patch_bits}.key();
}

std::size_t index_in_patch(BlockPos pos) {
  return static_cast<std::size_t>((pos.x & patch_mask) | (pos.y & patch_mask) << patch_bits |
                                  (pos.z & patch_mask) << (2 * patch_bits));
}

/// A position's key never sets the highest bit.
constexpr std::uint64_t no_key = ~std::uint64_t{0};
constexpr std::size_t first_slot_count = 64;

}  // namespace

/// The blocks around a place share a patch, so that looking them up reads a few cache lines of the table, and a
/// world of many players far apart keeps the table small enough for the cache: one entry for each patch, where one
/// for each block outgrew it. The patches are found by open addressing over slots of a key and a pointer, four to a
/// cache line, so that a lookup that misses the cache mostly waits for one line of the slots and one of the patch.
struct LoadedBlocks::Table {
  /// On large pages, as the blocks are: every lookup reads one, and they lie all over the loaded world.
  struct Patch {
    std::array<std::unique_ptr<MapBlock>, patch_edge * patch_edge * patch_edge> blocks;
    int count = 0;

    static void* operator new(std::size_t size) { return large_page_memory::allocate(size); }
    static void operator delete(void* patch, std::size_t size) noexcept { large_page_memory::release(patch, size); }
  };

  struct Slot {
    std::uint64_t key = no_key;
    std::unique_ptr<Patch> patch;
  };

  /// A power of two of them, at most half of them taken.
  std::vector<Slot> slots = std::vector<Slot>(first_slot_count);
  std::size_t patch_count = 0;
  int count = 0;

  std::size_t mask() const { return slots.size() - 1; }
  std::size_t home_of(std::uint64_t key) const { return scramble(key) & mask(); }

  /// The slot that holds the key, or the free one where it would go.
  std::size_t slot_of(std::uint64_t key) const {
    std::size_t slot = home_of(key);
    while (slots[slot].key != key && slots[slot].key != no_key) slot = (slot + 1) & mask();
    return slot;
  }

  Patch* find(std::uint64_t key) const { return slots[slot_of(key)].patch.get(); }

  Patch& find_or_add(std::uint64_t key) {
    if (2 * (patch_count + 1) > slots.size()) grow();
    Slot& slot = slots[slot_of(key)];
    if (!slot.patch) {
      slot = {key, std::make_unique<Patch>()};
      ++patch_count;
    }
    return *slot.patch;
  }

  void grow() {
    std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(2 * slots.size()));
    for (Slot& slot : old) {
      if (slot.patch) slots[slot_of(slot.key)] = std::move(slot);
    }
  }

  /// Those after it in its run move back where their probes would pass over the hole, so that no probe stops early.
  void erase(std::uint64_t key) {
    std::size_t hole = slot_of(key);
    slots[hole] = {};
    --patch_count;
    for (std::size_t next = (hole + 1) & mask(); slots[next].key != no_key; next = (next + 1) & mask()) {
      const std::size_t distance_from_home = (next - home_of(slots[next].key)) & mask();
      if (distance_from_home >= ((next - hole) & mask())) {
        slots[hole] = std::exchange(slots[next], {});
        hole = next;
      }
    }
  }
};

LoadedBlocks::LoadedBlocks() : table_(std::make_unique<Table>()) {}
LoadedBlocks::~LoadedBlocks() = default;

MapBlock* LoadedBlocks::look_up(BlockPos pos) const {
  const Table::Patch* patch = table_->find(patch_key(pos));
  return patch ? patch->blocks[index_in_patch(pos)].get() : nullptr;
}

/// A block loaded at the position after the memory was made, even at the same address, took in more removals of its
/// share as it was loaded than the memory counts: the removal of the block remembered is one of them.
bool LoadedBlocks::is_still_loaded_after_removals(Remembered& memory) const {
  const MapBlock* now = look_up(memory.pos);
  if (!now || now != memory.block || now->share_removals_at_load > memory.removals) return false;
  memory.removals = removals_[memory.share];
  return true;
}

void LoadedBlocks::prefetch_look_up(BlockPos pos) const {
  prefetch_memory(&table_->slots[table_->home_of(patch_key(pos))]);
}

void LoadedBlocks::prefetch_entry(BlockPos pos) const {
  if (const Table::Patch* patch = table_->find(patch_key(pos))) prefetch_memory(&patch->blocks[index_in_patch(pos)]);
}

MapBlock& LoadedBlocks::insert(MapBlock block) {
  auto owned = std::make_unique<MapBlock>(std::move(block));
  owned->share_removals_at_load = removals_[removal_share(owned->pos)];
  owned->changes.join_map(changed_, *owned, owned->pos);
  last_pos_ = owned->pos;
  last_block_ = owned.get();

  Table::Patch& patch = table_->find_or_add(patch_key(last_pos_));
  patch.blocks[index_in_patch(last_pos_)] = std::move(owned);
  ++patch.count;
  ++table_->count;
  return *last_block_;
}

std::unique_ptr<MapBlock> LoadedBlocks::remove(BlockPos pos) {
  Table::Patch* patch = table_->find(patch_key(pos));
  if (!patch) return nullptr;
  std::unique_ptr<MapBlock> block = std::move(patch->blocks[index_in_patch(pos)]);
  if (!block) return nullptr;

  if (--patch->count == 0) table_->erase(patch_key(pos));
  --table_->count;
  block->changes.leave_map();
  ++removals_[removal_share(pos)];
  if (pos == last_pos_) last_block_ = nullptr;
  return block;
}

int LoadedBlocks::size() const {
  return table_->count;
}

void LoadedBlocks::for_each(FunctionRef<void(MapBlock&)> visit) const {
  for (const Table::Slot& slot : table_->slots) {
    if (!slot.patch) continue;
    for (const std::unique_ptr<MapBlock>& block : slot.patch->blocks) {
      if (block) visit(*block);
    }
  }
}

std::vector<BlockPos> LoadedBlocks::positions() const {
  std::vector<BlockPos> positions;
  for_each([&](const MapBlock& block) { positions.push_back(block.pos); });
  std::ranges::sort(positions);
  return positions;
}

}  // namespace terravox
