#pragma once

#include <vector>

#include "platform/map/block_cells.hpp"
#include "platform/platform.hpp"

namespace terravox {

/// The map writes of a buffer's store: each changes a node's content alone, running no handlers, and remembers what
/// the node held, so that light and liquids follow all of them in one round.
class BufferedWrites {
 public:
  explicit BufferedWrites(Platform& platform) : platform_(&platform) {}

  /// Keeps the node's light and second byte. A buffer may outlast its blocks: the block is loaded again, and nothing
  /// is written where it cannot be.
  void write(NodePos pos, ContentId content);
  /// Brings light and liquids up to date with every write since the last time.
  void settle();

 private:
  struct Write {
    NodePos pos;
    NodeCell old_cell;
  };

  Platform* platform_;
  std::vector<Write> writes_;
};

}  // namespace terravox
