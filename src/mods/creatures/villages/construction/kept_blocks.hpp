#pragma once

#include <optional>
#include <set>

#include "platform/map/block_pos.hpp"
#include "platform/platform.hpp"

namespace terravox {

/// The map blocks that a village's build asked to keep loaded, so that they can be let go together afterwards.
class KeptBlocks {
 public:
  explicit KeptBlocks(BlockLoader& blocks) : blocks_(&blocks) {}

  void keep(NodePos pos);
  void release_all();

 private:
  BlockLoader* blocks_;
  std::set<BlockPos> kept_;
  /// That of the last position kept: a build goes along rows and columns, mostly within one block at a time.
  std::optional<BlockPos> last_;
};

}  // namespace terravox
