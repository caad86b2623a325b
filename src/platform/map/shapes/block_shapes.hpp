#pragma once

#include <cstdint>

#include "platform/items/item_table.hpp"
#include "platform/map/map_block.hpp"

namespace terravox {

/// What a block may hold besides whole cubes, which tells how far around a region its nodes must be read for their
/// collision boxes.
enum class BlockShapes : std::uint8_t {
  cubes,
  /// Some solid node has boxes of its own, each within its cell.
  within_cells,
  /// Some solid node has a box that reaches out of its cell.
  reaching_out,
};

/// Kept in the block's verdicts until its contents or the item table change, so that a body's gathering of nodes
/// reads the block's first cache line rather than its list of contents.
BlockShapes shapes_in(const MapBlock& block, const ItemTable& items);

}  // namespace terravox
