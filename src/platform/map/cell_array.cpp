#include "platform/map/cell_array.hpp"

namespace terravox {
namespace {

/// Freed arrays of cells that keep their pages, enough for the blocks that a few steps load and unload.
constexpr std::size_t kept_cell_arrays = 256;
/// 64 MB of cells. The processor's second table of pages covers 8 MB of small pages, so it misses all along, but a
/// walk of the page tables stays cheap while they are in the core's cache: each region needs a page of them, 128 KB
/// for these, a quarter of that cache. Beyond, the walks go further out, and a world that large has players enough
/// that memory kept whole in its regions costs each of them little.
constexpr std::size_t large_page_cell_regions = 32;

}  // namespace

/// Never destroyed, so that blocks freed while the process ends still find it.
PagePool& block_cell_pages() {
  static PagePool* const pool =
      new PagePool(nodes_per_block * sizeof(NodeCell), kept_cell_arrays, large_page_cell_regions);
  return *pool;
}

}  // namespace terravox
