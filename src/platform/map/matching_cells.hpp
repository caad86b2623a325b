#pragma once

#include <vector>

#include "platform/items/node_matcher.hpp"
#include "platform/map/block_cells.hpp"

namespace terravox {

/// Puts the indices of the block's matching cells into `indices`, in order, in place of what it held. A walk over the
/// whole block that tests each cell without a branch, since matches lie scattered among the others.
void list_matching_cells(const BlockCells& cells, const NodeMatcher& matcher, std::vector<int>& indices);

}  // namespace terravox
