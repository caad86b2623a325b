#include "platform/map/block_cells.hpp"

#include <algorithm>
#include <cassert>

namespace terravox {
namespace {

void add_if_new(std::vector<ContentId>& contents, ContentId content) {
  if (std::ranges::find(contents, content) == contents.end()) contents.push_back(content);
}

}  // namespace

BlockCells::BlockCells(std::vector<NodeCell> cells) : BlockCells(cells.front()) {
  assert(cells.size() == nodes_per_block);
  if (std::ranges::adjacent_find(cells, std::not_equal_to{}) == cells.end()) return;

  ContentId previous = contents_.front();
  for (const NodeCell cell : cells) {
    if (cell.content == previous) continue;
    previous = cell.content;
    add_if_new(contents_, previous);
  }
  cells_ = std::move(cells);
  index_mask_ = nodes_per_block - 1;
}

void BlockCells::set(int index, NodeCell cell) {
  const NodeCell old_cell = at(index);
  if (cell == old_cell) return;

  if (is_uniform()) expand();
  if (cell.content != old_cell.content) add_if_new(contents_, cell.content);
  cells_[index] = cell;
}

void BlockCells::expand() {
  const NodeCell fill = cells_.front();
  cells_.assign(nodes_per_block, fill);
  index_mask_ = nodes_per_block - 1;
}

}  // namespace terravox
