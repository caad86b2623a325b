#pragma once

#include <cstdint>
#include <vector>

#include "platform/items/node_matcher.hpp"
#include "platform/map/block_cells.hpp"
#include "platform/map/cell_set.hpp"
#include "support/memory/large_page_allocator.hpp"
#include "support/prefetch.hpp"

namespace terravox {

/// The cells of a block that a matcher matches, kept from one look to the next, so that a look after a few of the
/// cells changed tests only those again. What it holds follows the cells and the item table it was last brought up to.
class MatchingCells {
 public:
  const CellSet& follow(const BlockCells& cells, const NodeMatcher& matcher, std::uint64_t item_revision);

 private:
  void find_all(const BlockCells& cells, NodeMatcher::Scan& scan);

  std::uint64_t content_changes_ = 0;
  std::uint64_t item_revision_ = 0;
  bool is_found_ = false;
  CellSet members_;
};

/// A block's matching cells for each of several matchers, each under a key that its user chooses. What tells whether
/// they still hold lies side by side, so that a look that finds them so reads one line besides them.
class MatchingCellSets {
 public:
  /// For the cells as they are now: the next call for the same key may change it.
  const CellSet& of(int key, const BlockCells& cells, const NodeMatcher& matcher, std::uint64_t item_revision);
  /// Asks the processor for what a call of `of` reads besides the rows, ahead of it.
  void prefetch() const { prefetch_memory(kept_.data(), kept_.size() * sizeof(kept_.front())); }

 private:
  /// Walks over many blocks read it of each, as the blocks themselves: it lives on large pages with them.
  std::vector<std::pair<int, MatchingCells>, LargePageAllocator<std::pair<int, MatchingCells>>> kept_;
};

/// A matcher with the key under which the blocks keep the cells that it matches, from `Map::kept_matcher`: for the
/// tests that come back to the same blocks again and again.
struct KeptMatcher {
  NodeMatcher matcher;
  int key;
};

}  // namespace terravox
