#include "platform/map/cell_array.hpp"

namespace terravox {
namespace {

/// Freed arrays of cells that keep their pages, enough for the blocks that a few steps load and unload.
constexpr std::size_t kept_cell_arrays = 256;

}  // namespace

/// Never destroyed, so that blocks freed while the process ends still find it.
PagePool& block_cell_pages() {
  static PagePool* const pool = new PagePool(nodes_per_block * sizeof(NodeCell), kept_cell_arrays);
  return *pool;
}

}  // namespace terravox
