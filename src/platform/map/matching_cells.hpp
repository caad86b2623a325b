#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/items/node_matcher.hpp"
#include "platform/map/block_cells.hpp"
#include "platform/map/cell_set.hpp"

namespace terravox {

/// The cells of a block that a matcher matches, kept from one look to the next, so that a look after a few of the
/// cells changed tests only those again. What it holds follows the cells and the item table it was last brought up to.
class MatchingCells {
 public:
  const CellSet& follow(const BlockCells& cells, const NodeMatcher& matcher, std::uint64_t item_revision);

 private:
  /// They are read with the block they belong to, which lives on large pages as well.
  struct Members : CellSet {
    static void* operator new(std::size_t size);
    static void operator delete(void* members, std::size_t size) noexcept;
  };

  void find_all(const BlockCells& cells, NodeMatcher::Scan& scan);

  std::uint64_t content_changes_ = 0;
  std::uint64_t item_revision_ = 0;
  /// Null until they are first found.
  std::unique_ptr<Members> members_;
};

/// A block's matching cells for each of several matchers, each under a key that its user chooses. What tells whether
/// they still hold lies side by side, so that a look that finds them so reads one line besides them.
class MatchingCellSets {
 public:
  /// For the cells as they are now: the next call for the same key may change it.
  const CellSet& of(int key, const BlockCells& cells, const NodeMatcher& matcher, std::uint64_t item_revision);

 private:
  std::vector<std::pair<int, MatchingCells>> kept_;
};

}  // namespace terravox
