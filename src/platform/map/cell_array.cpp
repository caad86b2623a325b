#include "platform/map/cell_array.hpp"

namespace terravox {
namespace {

/// Empty regions that keep their pages for the blocks that the next steps load.
constexpr std::size_t kept_cell_regions = 2;

}  // namespace

/// Never destroyed, so that blocks freed while the process ends still find it.
PagePool& block_cell_pages() {
  static PagePool* const pool = new PagePool(nodes_per_block * sizeof(NodeCell), kept_cell_regions);
  return *pool;
}

}  // namespace terravox
