#pragma once

#include <vector>

#include "platform/map/block_cells.hpp"
#include "platform/map/blocks/buffered_writes.hpp"
#include "platform/platform.hpp"

namespace terravox {

struct MapBlock;

/// A copy of whole blocks for reading and writing many nodes at once, indexed by a `RegionIndexer` of its bounds.
/// Nothing changes until it is stored, and storing runs no handlers and leaves metadata and timers alone.
class BulkMapBuffer {
 public:
  explicit BulkMapBuffer(Platform& platform) : platform_(&platform), writes_(platform) {}

  /// Loads or generates every block that the area touches, and copies them in place of what it held.
  void mapbuf_load(const NodeArea& area);
  const NodeArea& mapbuf_bounds() const { return bounds_; }

  /// `CONTENT_ID_UNLOADED` where nothing could be loaded; such cells are never stored.
  std::vector<ContentId> mapbuf_content_ids() const;
  std::vector<std::uint8_t> mapbuf_light() const;
  std::vector<std::uint8_t> mapbuf_param2() const;
  void mapbuf_set_content_ids(const std::vector<ContentId>& ids);

  /// Writes the cells whose content was changed; their light and second byte stay.
  void mapbuf_store();
  /// Brings light and liquids up to date with what was stored.
  void mapbuf_refresh();

 private:
  void copy_block(const MapBlock& block);

  Platform* platform_;
  NodeArea bounds_{{0, 0, 0}, {-1, -1, -1}};
  /// As they were loaded or last stored.
  std::vector<NodeCell> cells_;
  std::vector<ContentId> content_ids_;
  /// Those that have not been refreshed yet.
  BufferedWrites writes_;
};

BulkMapBuffer open_bulk_map_buffer(Platform& platform, const NodeArea& area);

}  // namespace terravox
