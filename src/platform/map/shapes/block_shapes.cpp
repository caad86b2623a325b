/*
 * Finds the widest-reaching solid shape in a block by going once over its list of contents, not
 * its cells, and remembers the answer in the block's verdicts.
 */
#include "platform/map/shapes/block_shapes.hpp"

namespace terravox {
namespace {

BlockShapes judge_shapes(const MapBlock& block, std::span<const NodeTraits> traits) {
  BlockShapes found = BlockShapes::cubes;
  for (const ContentId id : block.cells.contents()) {
    if (!traits[id].is_solid || traits[id].is_full_cube) continue;
    if (traits[id].reaches_outside_cell) return BlockShapes::reaching_out;
    found = BlockShapes::within_cells;
  }
  return found;
}

}  // namespace

BlockShapes shapes_in(const MapBlock& block, const ItemTable& items) {
  ContentVerdicts& verdicts = block.verdicts;
  verdicts.bring_up_to(block.cells.contents_version(), items.revision());
  // Kept one higher than the enum's value, so that zero can mean not judged yet: `cubes` is kept
  // as 1, `reaching_out` as 3.
  if (!verdicts.shapes) verdicts.shapes = static_cast<std::uint8_t>(judge_shapes(block, items.node_traits())) + 1;
  return static_cast<BlockShapes>(verdicts.shapes - 1);
}

}  // namespace terravox
