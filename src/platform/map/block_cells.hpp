#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/map/block_pos.hpp"
#include "platform/map/cell_array.hpp"
#include "support/prefetch.hpp"

namespace terravox {

/// The cells of a `BlockCells`, shared as a copy of it shares them, but without its list of contents: for a
/// checkpoint that keeps the palettes of its thousand blocks together.
class SharedCells {
 public:
  /// One cell for a uniform block.
  std::span<const NodeCell> cells() const { return {cells_->data(), cells_->size()}; }

 private:
  friend class BlockCells;

  explicit SharedCells(std::shared_ptr<const CellArray> cells) : cells_(std::move(cells)) {}

  std::shared_ptr<const CellArray> cells_;
};

/// The nodes of one block, by `cell_index`. A uniform block stores a single cell.
///
/// Copies share their cells until one of them is written to, so a copy costs nothing: the store's worker encodes a
/// checkpoint's blocks from such copies while play goes on. Each copy may be used by one thread.
class BlockCells {
 public:
  /// How many of the latest changes `for_each_change_since` can follow: enough for what the rules of a busy block
  /// change between two looks at it.
  static constexpr std::size_t remembered_changes = 64;

  explicit BlockCells(NodeCell fill = {}) : BlockCells(CellArray(1, fill), 0) {}
  /// Takes all `nodes_per_block` cells, and keeps only one when they are equal.
  explicit BlockCells(CellArray cells);

  /// With the changes it remembers.
  BlockCells(const BlockCells& other);
  BlockCells(BlockCells&&) = default;
  /// Both move the version of the contents on past its own and the other's, so that it differs from every version
  /// this object had before.
  BlockCells& operator=(const BlockCells& other);
  BlockCells& operator=(BlockCells&& other) noexcept;

  NodeCell at(int index) const { return cells_[index & index_mask_]; }
  void set(int index, NodeCell cell);

  void set_light(int index, std::uint8_t light) {
    if (at(index).param1 == light) return;
    if (is_uniform()) {
      expand();
    } else {
      own_cells();
    }
    cells_[index].param1 = light;
  }

  /// Every cell, its own and expanded, for writing light in place without the checks of `set_light`: the content ids
  /// must stay as they are. Valid until the cells are next set, copied or replaced.
  std::span<NodeCell> cells_for_light() {
    if (is_uniform()) {
      expand();
    } else {
      own_cells();
    }
    return {cells_, nodes_per_block};
  }

  bool is_uniform() const { return index_mask_ == 0; }
  /// One cell for a uniform block.
  std::span<const NodeCell> cells() const { return {cells_, static_cast<std::size_t>(index_mask_) + 1}; }
  /// Until either is written to, like a copy.
  SharedCells share() const { return SharedCells(shared_cells_); }
  /// Every id in the block, and perhaps some that have been overwritten since.
  std::span<const ContentId> contents() const { return contents_; }
  /// Grows whenever `contents` changes, so that what is derived from it can tell whether it still holds.
  std::uint64_t contents_version() const { return contents_version_; }
  /// Grows with every change of a cell's content, and by more than `for_each_change_since` can follow when the cells
  /// are replaced, so that what is derived from the cells can tell which of them to look at again.
  std::uint64_t content_changes() const { return content_changes_; }
  /// Calls `visit` with the index of each cell whose content changed while `content_changes` grew from `since`, as
  /// often as it changed. False, without a call, when too many changed for it to remember them.
  bool for_each_change_since(std::uint64_t since, std::invocable<int> auto visit) const {
    if (content_changes_ - since > remembered_changes) return false;
    for (std::uint64_t change = since; change < content_changes_; ++change) {
      visit(int{(*changed_cells_)[change % remembered_changes]});
    }
    return true;
  }
  /// Asks the processor for one cell, ahead of a read of several scattered ones.
  void prefetch_cell(int index) const { prefetch_memory(&cells_[index & index_mask_]); }
  /// The same for a cell read once, and not again for long.
  void prefetch_cell_once(int index) const { prefetch_once(&cells_[index & index_mask_]); }
  /// Asks the processor for what a copy and `contents` read, ahead of a walk over many blocks.
  void prefetch_palette() const {
    prefetch_memory(shared_cells_.get());
    prefetch_memory(contents_.data(), contents_.size() * sizeof(ContentId));
  }

 private:
  using ChangedCells = std::array<std::uint16_t, remembered_changes>;

  BlockCells(CellArray cells, int index_mask);

  void expand();
  /// Before a write: a copy that shares the cells gets its own.
  void own_cells();

  /// First, so that it begins the object: a walk over many blocks reads little else of it.
  std::uint64_t contents_version_ = 0;
  std::shared_ptr<CellArray> shared_cells_;
  /// Into `shared_cells_`, so that reading costs what it would without the sharing.
  NodeCell* cells_;
  /// Zero for a uniform block, so that reading needs no branch.
  int index_mask_;
  std::vector<ContentId> contents_;
  std::uint64_t content_changes_ = 0;
  /// The latest changed cells, each at its change's count modulo their number. Most blocks never change, so they
  /// take no room until the first change.
  std::unique_ptr<ChangedCells> changed_cells_;
};

}  // namespace terravox
