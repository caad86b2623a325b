#pragma once

#include <vector>

#include "platform/map/block_cells.hpp"
#include "platform/objects/stored_entity.hpp"

namespace terravox {

/// A loaded block. It keeps its address until it is unloaded, which happens only between handlers.
struct MapBlock {
  BlockPos pos;
  BlockCells cells;
  /// Whoever changes `cells` sets this, so that the next checkpoint stores them.
  bool nodes_changed = false;

  /// The entities that wait here while the block is not active.
  std::vector<StoredEntity> stored_entities;
  /// The same for the metadata, the timers and the stored entities.
  bool contents_changed = false;

  bool is_active = false;
};

}  // namespace terravox
