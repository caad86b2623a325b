#include "platform/map/blocks/loaded_blocks.hpp"

#include <algorithm>

#include <tsl/robin_map.h>

#include "support/random.hpp"

namespace terravox {
namespace {

struct BlockPosHash {
  std::size_t operator()(BlockPos pos) const { return scramble(pos.key()); }
};

}  // namespace

struct LoadedBlocks::Table {
  tsl::robin_map<BlockPos, std::unique_ptr<MapBlock>, BlockPosHash> blocks;
};

LoadedBlocks::LoadedBlocks() : table_(std::make_unique<Table>()) {}
LoadedBlocks::~LoadedBlocks() = default;

MapBlock* LoadedBlocks::look_up(BlockPos pos) const {
  const auto found = table_->blocks.find(pos);
  return found == table_->blocks.end() ? nullptr : found->second.get();
}

MapBlock& LoadedBlocks::insert(MapBlock block) {
  auto owned = std::make_unique<MapBlock>(std::move(block));
  owned->changes.join_map(changed_, owned->pos);
  last_pos_ = owned->pos;
  last_block_ = owned.get();
  table_->blocks[last_pos_] = std::move(owned);
  return *last_block_;
}

std::unique_ptr<MapBlock> LoadedBlocks::remove(BlockPos pos) {
  const auto found = table_->blocks.find(pos);
  if (found == table_->blocks.end()) return nullptr;

  std::unique_ptr<MapBlock> block = std::move(found.value());
  table_->blocks.erase(found);
  block->changes.leave_map();
  ++removals_[removal_share(pos)];
  if (pos == last_pos_) last_block_ = nullptr;
  return block;
}

int LoadedBlocks::size() const {
  return static_cast<int>(table_->blocks.size());
}

void LoadedBlocks::for_each(FunctionRef<void(MapBlock&)> visit) const {
  for (const auto& [pos, block] : table_->blocks) visit(*block);
}

std::vector<BlockPos> LoadedBlocks::positions() const {
  std::vector<BlockPos> positions;
  for (const auto& [pos, block] : table_->blocks) positions.push_back(pos);
  std::ranges::sort(positions);
  return positions;
}

}  // namespace terravox
