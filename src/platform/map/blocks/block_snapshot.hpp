#pragma once

#include <bitset>
#include <vector>

#include <tsl/robin_map.h>

#include "platform/map/block_cells.hpp"
#include "platform/platform.hpp"

namespace terravox {

/// A bulk map buffer of one block for work that reads and changes only a few of its nodes: it copies the block as
/// it is, without taking every node apart. Nothing changes in the map until it is stored, and storing acts as a bulk
/// buffer's store and refresh do: it writes the changed contents alone, keeps light and second byte, runs no
/// handlers, and brings light and liquids up to date.
class BlockSnapshot {
 public:
  /// Loads or generates the block, settles the light that waits, and copies it.
  BlockSnapshot(Platform& platform, BlockPos pos);

  /// The node as copied, with the content of its type, or as changed since. Its content is `CONTENT_ID_UNLOADED`
  /// where nothing could be loaded.
  NodeCell cell_at(NodePos pos) const;
  void set_content(NodePos pos, ContentId content);
  bool is_changed() const { return !originals_.empty(); }

  /// Writes the contents that differ from the copy, in the order of the nodes. The map's block may have been
  /// unloaded meanwhile; it is loaded again. The snapshot lets go of its copy first, so that the map's block need
  /// not copy its cells to be written, and holds nothing after.
  void store();

 private:
  struct Original {
    int index = 0;
    ContentId content = CONTENT_ID_UNLOADED;
  };
  ContentId copied_content(int index) const;

  Platform* platform_;
  BlockPos pos_;
  BlockCells cells_;
  bool is_loaded_ = false;
  /// The nodes whose content was set, which is kept as given beside the copy, so that the copy stays shared with the
  /// map's block.
  std::bitset<nodes_per_block> is_set_;
  tsl::robin_map<int, ContentId> set_contents_;
  /// The copied content of each node that was set, in the order of the first change.
  std::vector<Original> originals_;
};

}  // namespace terravox
