/*
 * Asks for each block only once between releases, so every request is matched by one release:
 * `last_` skips immediate repeats and the set catches the others.
 */
#include "mods/creatures/villages/construction/kept_blocks.hpp"

#include "platform/map/blocks/block_loader.hpp"

namespace terravox {

void KeptBlocks::keep(NodePos pos) {
  const BlockPos block = BlockPos::of(pos);
  if (block == last_) return;
  last_ = block;
  if (kept_.insert(block).second) blocks_->keep_block_loaded(pos);
}

void KeptBlocks::release_all() {
  for (const BlockPos& block : kept_) blocks_->release_block(block.origin());
  kept_.clear();
  // Otherwise a keep in that same block after the release would return early and leave it unkept.
  last_.reset();
}

}  // namespace terravox
