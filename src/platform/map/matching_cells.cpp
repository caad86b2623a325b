#include "platform/map/matching_cells.hpp"

#include <algorithm>

#include "support/prefetch.hpp"

namespace terravox {
namespace {

/// A row at a time, without a branch, since matches lie scattered among the others. The cells are asked for a few
/// rows ahead: the block is seldom still in the processor's cache.
CellSet keep_where(const BlockCells& cells, auto matches) {
  constexpr int rows_ahead = 8;
  const std::span<const NodeCell> all = cells.cells();
  CellSet::Rows rows;
  for (int row = 0; row < CellSet::row_count; ++row) {
    const int first = row * block_edge;
    prefetch_memory(&all[row + rows_ahead < CellSet::row_count ? first + rows_ahead * block_edge : first]);
    std::uint32_t row_members = 0;
    for (int x = 0; x < block_edge; ++x) row_members |= (matches(all[first + x].content) ? 1U : 0U) << x;
    rows[row] = static_cast<std::uint16_t>(row_members);
  }
  return CellSet(rows);
}

}  // namespace

const CellSet& MatchingCells::follow(const BlockCells& cells, const NodeMatcher& matcher, std::uint64_t item_revision) {
  const bool is_current = is_found_ && item_revision_ == item_revision;
  if (is_current && content_changes_ == cells.content_changes()) return members_;

  NodeMatcher::Scan scan = matcher.scan();
  const auto test_again = [&](int index) { members_.assign(index, scan.matches(cells.at(index).content)); };
  if (!is_current || !cells.for_each_change_since(content_changes_, test_again)) find_all(cells, scan);
  content_changes_ = cells.content_changes();
  item_revision_ = item_revision;
  is_found_ = true;
  return members_;
}

/// Judging the contents first leaves no id for the walk to judge, and most blocks need no walk.
void MatchingCells::find_all(const BlockCells& cells, NodeMatcher::Scan& scan) {
  std::size_t matching = 0;
  ContentId last_match = CONTENT_ID_UNLOADED;
  for (const ContentId content : cells.contents()) {
    if (!scan.matches(content)) continue;
    ++matching;
    last_match = content;
  }

  if (matching == 0 || matching == cells.contents().size()) {
    members_ = CellSet(matching != 0);
  } else if (matching == 1) {
    members_ = keep_where(cells, [last_match](ContentId content) { return content == last_match; });
  } else {
    members_ = keep_where(cells, [&](ContentId content) { return scan.matches(content); });
  }
}

const CellSet& MatchingCellSets::of(int key, const BlockCells& cells, const NodeMatcher& matcher,
                                    std::uint64_t item_revision) {
  auto kept = std::ranges::find(kept_, key, &std::pair<int, MatchingCells>::first);
  if (kept == kept_.end()) kept = kept_.insert(kept_.end(), {key, MatchingCells()});
  return kept->second.follow(cells, matcher, item_revision);
}

}  // namespace terravox
