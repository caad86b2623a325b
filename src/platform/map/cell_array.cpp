#include "platform/map/cell_array.hpp"

namespace terravox {
namespace {

/// Freed arrays of cells that keep their pages, enough for the blocks that a few steps load and unload.
constexpr std::size_t kept_cell_arrays = 256;
/// 128 MB of cells, which a world of 25 players stays well below at 33 regions, giving back its freed arrays one by
/// one, while one of 100 players holds 100. The processor's second table of pages covers only 8 MB of small pages, so
/// it misses in either, but a walk of the page tables stays cheap while they are in the core's cache: each region
/// needs a page of them, 256 KB for these, half of that cache. Beyond, the walks go further out.
constexpr std::size_t large_page_cell_regions = 64;

}  // namespace

/// Never destroyed, so that blocks freed while the process ends still find it.
PagePool& block_cell_pages() {
  static PagePool* const pool =
      new PagePool(nodes_per_block * sizeof(NodeCell), kept_cell_arrays, large_page_cell_regions);
  return *pool;
}

}  // namespace terravox
