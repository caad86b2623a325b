#include "platform/map/blocks/loaded_blocks.hpp"

#include <algorithm>

#include <tsl/robin_map.h>

#include "support/random.hpp"

namespace terravox {
namespace {

/// The table keeps blocks in patches of this many on each axis, as a power of two.
constexpr int patch_bits = 2;
constexpr int patch_edge = 1 << patch_bits;
constexpr int patch_mask = patch_edge - 1;

struct PatchKeyHash {
  std::size_t operator()(std::uint64_t key) const { return scramble(key); }
};

std::uint64_t patch_key(BlockPos pos) {
  return BlockPos{pos.x >> patch_bits, pos.y >> patch_bits, pos.z >> patch_bits}.key();
}

std::size_t index_in_patch(BlockPos pos) {
  return static_cast<std::size_t>((pos.x & patch_mask) | (pos.y & patch_mask) << patch_bits |
                                  (pos.z & patch_mask) << (2 * patch_bits));
}

}  // namespace

/// The blocks around a place share a patch, so that looking them up reads a few cache lines of the table, and a
/// world of many players far apart keeps the table small enough for the cache: one entry for each patch, where one
/// for each block outgrew it.
struct LoadedBlocks::Table {
  struct Patch {
    std::array<std::unique_ptr<MapBlock>, patch_edge * patch_edge * patch_edge> blocks;
    int count = 0;
  };

  tsl::robin_map<std::uint64_t, std::unique_ptr<Patch>, PatchKeyHash> patches;
  int count = 0;
};

LoadedBlocks::LoadedBlocks() : table_(std::make_unique<Table>()) {}
LoadedBlocks::~LoadedBlocks() = default;

MapBlock* LoadedBlocks::look_up(BlockPos pos) const {
  const auto found = table_->patches.find(patch_key(pos));
  return found == table_->patches.end() ? nullptr : found->second->blocks[index_in_patch(pos)].get();
}

MapBlock& LoadedBlocks::insert(MapBlock block) {
  auto owned = std::make_unique<MapBlock>(std::move(block));
  owned->changes.join_map(changed_, owned->pos);
  last_pos_ = owned->pos;
  last_block_ = owned.get();

  std::unique_ptr<Table::Patch>& patch = table_->patches[patch_key(last_pos_)];
  if (!patch) patch = std::make_unique<Table::Patch>();
  patch->blocks[index_in_patch(last_pos_)] = std::move(owned);
  ++patch->count;
  ++table_->count;
  return *last_block_;
}

std::unique_ptr<MapBlock> LoadedBlocks::remove(BlockPos pos) {
  const auto found = table_->patches.find(patch_key(pos));
  if (found == table_->patches.end()) return nullptr;
  std::unique_ptr<MapBlock> block = std::move(found->second->blocks[index_in_patch(pos)]);
  if (!block) return nullptr;

  if (--found.value()->count == 0) table_->patches.erase(found);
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
  for (const auto& [key, patch] : table_->patches) {
    for (const std::unique_ptr<MapBlock>& block : patch->blocks) {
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
