#include "platform/map/cell_array.hpp"

#include "support/memory/large_page_setting.hpp"

namespace terravox {
namespace {

/// Freed arrays of cells that keep their pages, enough for the blocks that a few steps load and unload.
constexpr std::size_t kept_cell_arrays = 256;
/// 128 MB of cells. A world of 25 players holds 33 regions at its peak, and so still gives the pages of its freed
/// arrays back; one of 100 players holds 100. Either way a processor's table of small pages, a few MB of them on the
/// machines we measure, misses, but a miss costs little while the page tables that it walks stay in the core's own
/// cache, 512 KB there: each region takes a page of them, 256 KB at this count. Beyond it the walks reach further out.
constexpr std::size_t large_page_cell_regions = 64;

}  // namespace

/// Never destroyed, so that blocks freed while the process ends still find it.
PagePool& block_cell_pages() {
  static PagePool* const pool = new PagePool(nodes_per_block * sizeof(NodeCell), kept_cell_arrays,
                                             large_page_cell_regions, system_takes_large_page_advice());
  return *pool;
}

}  // namespace terravox
