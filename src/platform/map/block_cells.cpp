/*
 * Stores a block's cells behind a shared array that is copied only when a holder writes to it. A
 * uniform block has one cell and an index mask of zero, and its first differing write expands it
 * to full size. Alongside the cells, a list of content ids, its version and a ring of changed
 * indices let readers notice what is new.
 */
#include "platform/map/block_cells.hpp"

#include <algorithm>
#include <atomic>
#include <cassert>

namespace terravox {
namespace {

bool add_if_new(std::vector<ContentId>& contents, ContentId content) {
  if (std::ranges::find(contents, content) != contents.end()) return false;
  contents.push_back(content);
  return true;
}

}  // namespace

BlockCells::BlockCells(CellArray cells, int index_mask)
    : shared_cells_(std::make_shared<CellArray>(std::move(cells))),
      cells_(shared_cells_->data()),
      index_mask_(index_mask),
      contents_(1, cells_[0].content) {}

BlockCells::BlockCells(CellArray cells) : BlockCells(cells.front()) {
  assert(cells.size() == nodes_per_block);
  // No unequal neighbours means that all cells are equal, and the single cell from the delegated
  // constructor is enough.
  if (std::ranges::adjacent_find(cells, std::not_equal_to{}) == cells.end()) return;

  ContentId previous = contents_.front();
  for (const NodeCell cell : cells) {
    // Runs of equal content skip the search through the list.
    if (cell.content == previous) continue;
    previous = cell.content;
    add_if_new(contents_, previous);
  }
  *shared_cells_ = std::move(cells);
  cells_ = shared_cells_->data();
  index_mask_ = nodes_per_block - 1;
}

BlockCells::BlockCells(const BlockCells& other)
    : contents_version_(other.contents_version_),
      shared_cells_(other.shared_cells_),
      cells_(other.cells_),
      index_mask_(other.index_mask_),
      contents_(other.contents_),
      content_changes_(other.content_changes_) {
  if (other.changed_cells_) changed_cells_ = std::make_unique<ChangedCells>(*other.changed_cells_);
}

BlockCells& BlockCells::operator=(const BlockCells& other) {
  BlockCells copy(other);
  return *this = std::move(copy);
}

BlockCells& BlockCells::operator=(BlockCells&& other) noexcept {
  if (this == &other) return *this;
  // Versions 3 and 5 give 6, which neither object has had.
  const std::uint64_t version = std::max(contents_version_, other.contents_version_) + 1;
  shared_cells_ = std::move(other.shared_cells_);
  cells_ = other.cells_;
  index_mask_ = other.index_mask_;
  contents_ = std::move(other.contents_);
  contents_version_ = version;
  // Counts of 10 and 20 give 85, at least 65 past any earlier count here, so
  // for_each_change_since() reports too many changes and the old ring is never read.
  content_changes_ = std::max(content_changes_, other.content_changes_) + remembered_changes + 1;
  return *this;
}

void BlockCells::set(int index, NodeCell cell) {
  const NodeCell old_cell = at(index);
  if (cell == old_cell) return;

  if (is_uniform()) {
    expand();
  } else {
    own_cells();
  }
  if (cell.content != old_cell.content) {
    if (add_if_new(contents_, cell.content)) ++contents_version_;
    // Slots are reused in turn: with 64 remembered, change 70 overwrites slot 6. A change of light
    // alone is not recorded.
    if (!changed_cells_) changed_cells_ = std::make_unique<ChangedCells>();
    (*changed_cells_)[content_changes_ % remembered_changes] = static_cast<std::uint16_t>(index);
    ++content_changes_;
  }
  cells_[index] = cell;
}

void BlockCells::expand() {
  shared_cells_ = std::make_shared<CellArray>(nodes_per_block, cells_[0]);
  cells_ = shared_cells_->data();
  index_mask_ = nodes_per_block - 1;
}

void BlockCells::own_cells() {
  // What share() handed out counts as a holder too.
  if (shared_cells_.use_count() > 1) {
    shared_cells_ = std::make_shared<CellArray>(*shared_cells_);
    cells_ = shared_cells_->data();
  }
  // The other copies may have been read on another thread until they were let go.
  std::atomic_thread_fence(std::memory_order_acquire);
}

}  // namespace terravox
