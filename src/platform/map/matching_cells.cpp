#include "platform/map/matching_cells.hpp"

#include <numeric>

namespace terravox {
namespace {

/// Each cell's index is written, and kept only when the cell matches. What the loop reads is held in locals, since
/// the compiler would otherwise read it again after every write. The cells are asked for a few rows ahead: the
/// block is seldom still in the processor's cache.
void keep_where(const BlockCells& cells, std::vector<int>& indices, auto matches) {
  constexpr int rows_ahead = 8;
  indices.resize(nodes_per_block);
  const std::span<const NodeCell> all = cells.cells();
  const int index_mask = static_cast<int>(all.size()) - 1;
  int* const kept = indices.data();
  int count = 0;
  for (int row = 0; row < nodes_per_block; row += block_edge) {
    prefetch_memory(&all[(row + rows_ahead * block_edge) & index_mask]);
    for (int index = row; index < row + block_edge; ++index) {
      kept[count] = index;
      count += matches(all[index & index_mask].content) ? 1 : 0;
    }
  }
  indices.resize(count);
}

}  // namespace

void list_matching_cells(const BlockCells& cells, const NodeMatcher& matcher, std::vector<int>& indices) {
  indices.clear();
  // Judging the contents first leaves no id for the walk to judge.
  NodeMatcher::Scan scan = matcher.scan();
  std::size_t matching = 0;
  ContentId last_match = CONTENT_ID_UNLOADED;
  for (const ContentId content : cells.contents()) {
    if (!scan.matches(content)) continue;
    ++matching;
    last_match = content;
  }

  if (matching == 0) return;
  if (matching == cells.contents().size()) {
    indices.resize(nodes_per_block);
    std::iota(indices.begin(), indices.end(), 0);
  } else if (matching == 1) {
    keep_where(cells, indices, [last_match](ContentId content) { return content == last_match; });
  } else {
    keep_where(cells, indices, [&](ContentId content) { return scan.matches(content); });
  }
}

}  // namespace terravox
