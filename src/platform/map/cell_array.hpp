#pragma once

#include <memory>
#include <vector>

#include "platform/items/item_type.hpp"
#include "platform/map/block_pos.hpp"
#include "support/memory/page_pool.hpp"

namespace terravox {

/// A node as the map stores it.
struct NodeCell {
  ContentId content = CONTENT_ID_UNLOADED;
  std::uint8_t param1 = 0;
  std::uint8_t param2 = 0;

  friend constexpr bool operator==(NodeCell, NodeCell) = default;
};

/// The pages that the cells of whole blocks live on, so that those of unloaded blocks leave memory: a world keeps
/// only the memory of the blocks that it has now, rather than of the most that it ever had.
PagePool& block_cell_pages();

/// Puts an array of a whole block's cells on `block_cell_pages`, and any other on the heap.
template <class Cell>
struct CellAllocator {
  using value_type = Cell;

  CellAllocator() = default;
  template <class Other>
  explicit(false) CellAllocator(const CellAllocator<Other>&) {}

  Cell* allocate(std::size_t count) {
    if (!is_whole_block(count)) return std::allocator<Cell>().allocate(count);
    return static_cast<Cell*>(block_cell_pages().allocate());
  }

  void deallocate(Cell* cells, std::size_t count) noexcept {
    if (!is_whole_block(count)) return std::allocator<Cell>().deallocate(cells, count);
    block_cell_pages().release(cells);
  }

  friend bool operator==(const CellAllocator&, const CellAllocator&) { return true; }

 private:
  static bool is_whole_block(std::size_t count) { return count * sizeof(Cell) == nodes_per_block * sizeof(NodeCell); }
};

/// The cells of a block as a `BlockCells` keeps them.
using CellArray = std::vector<NodeCell, CellAllocator<NodeCell>>;

}  // namespace terravox
