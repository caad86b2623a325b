#include "mods/creatures/villages/construction/kept_blocks.hpp"

#include "platform/map/blocks/block_loader.hpp"

namespace terravox {

void KeptBlocks::keep(NodePos pos) {
  if (kept_.insert(BlockPos::of(pos)).second) blocks_->keep_block_loaded(pos);
}

void KeptBlocks::release_all() {
  for (const BlockPos& block : kept_) blocks_->release_block(block.origin());
  kept_.clear();
}

}  // namespace terravox
