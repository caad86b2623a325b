#pragma once

#include <span>
#include <vector>

#include "platform/items/item_type.hpp"
#include "platform/map/block_pos.hpp"

namespace terravox {

/// A node as the map stores it.
struct NodeCell {
  ContentId content = CONTENT_ID_UNLOADED;
  std::uint8_t param1 = 0;
  std::uint8_t param2 = 0;

  friend constexpr bool operator==(NodeCell, NodeCell) = default;
};

/// The nodes of one block, by `cell_index`. A uniform block stores a single cell.
class BlockCells {
 public:
  explicit BlockCells(NodeCell fill = {}) : cells_(1, fill), contents_(1, fill.content) {}
  /// Takes all `nodes_per_block` cells, and keeps only one when they are equal.
  explicit BlockCells(std::vector<NodeCell> cells);

  NodeCell at(int index) const { return cells_[index & index_mask_]; }
  void set(int index, NodeCell cell);

  void set_light(int index, std::uint8_t light) {
    if (at(index).param1 == light) return;
    if (is_uniform()) expand();
    cells_[index].param1 = light;
  }

  bool is_uniform() const { return index_mask_ == 0; }
  /// One cell for a uniform block.
  std::span<const NodeCell> cells() const { return cells_; }
  /// Every id in the block, and perhaps some that have been overwritten since.
  std::span<const ContentId> contents() const { return contents_; }

 private:
  void expand();

  std::vector<NodeCell> cells_;
  /// Zero for a uniform block, so that reading needs no branch.
  int index_mask_ = 0;
  std::vector<ContentId> contents_;
};

}  // namespace terravox
