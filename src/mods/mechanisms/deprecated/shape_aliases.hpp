#pragma once

#include "builtin/game/items/item_registry.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// The names under which older worlds stored the shapes that the workbench cuts, as aliases of the current shape
/// nodes: the short forms of the base world's, farming's, mobs' and wool's blocks, the shapes that have other names
/// now, blocks that had other names, and the shapes of blocks that are no longer cut, which become the whole block.
/// Of two blocks whose short forms are alike, the first by name keeps them.
void define_shape_aliases(ItemRegistry& items, const NameSet& cut_blocks);

}  // namespace terravox
