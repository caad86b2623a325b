#include <algorithm>
#include <tuple>

#include "platform/map/light/lighting.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

/// Whether a cell of the part of a block matches, the centre aside: a row of the block at a time.
bool has_member_around(const CellSet& matching, const NodeArea& part, NodePos center) {
  const int first_x = part.min.x & (block_edge - 1);
  const std::uint16_t row_mask = ((1U << (part.max.x - part.min.x + 1)) - 1) << first_x;
  const std::uint16_t center_bit = part.contains(center) ? 1U << (center.x & (block_edge - 1)) : 0U;
  for (int z = part.min.z; z <= part.max.z; ++z) {
    for (int y = part.min.y; y <= part.max.y; ++y) {
      const std::uint16_t mask = y == center.y && z == center.z ? row_mask & ~center_bit : row_mask;
      if ((matching.row_at(cell_index({0, y, z})) & mask) != 0) return true;
    }
  }
  return false;
}

/// Block by block, passing over those that hold no match. Each block is looked up once for all its cells: `visit`
/// only reads, so the blocks and the item table stay as they are.
void for_each_match(const Map& map, const NodeArea& area, const NodeMatcher& matcher,
                    std::invocable<NodePos> auto visit) {
  if (area.is_empty()) return;

  NodeMatcher::Scan scan = matcher.scan();
  for_each_block(area, [&](BlockPos pos) {
    const NodeArea part = area.clipped_to(pos.area());
    const MapBlock* block = map.find_block(pos);
    if (!block) {
      if (scan.matches(CONTENT_ID_UNLOADED)) part.for_each(visit);
      return;
    }
    if (!scan.matches_any(block->cells.contents())) return;
    part.for_each([&](NodePos near) {
      if (scan.matches(map.settled_cell(*block, cell_index(near)).content)) visit(near);
    });
  });
}

/// The order of `NodeArea::for_each`, so that no result depends on where the borders of blocks lie.
std::tuple<int, int, int> scan_order(NodePos pos) {
  return {pos.z, pos.y, pos.x};
}

std::int64_t squared_length(NodePos offset) {
  return std::int64_t{offset.x} * offset.x + std::int64_t{offset.y} * offset.y + std::int64_t{offset.z} * offset.z;
}

std::optional<NodePos> nearest_in_cube(const Map& map, NodePos center, int radius, const NodeMatcher& matcher) {
  const auto rank = [&](NodePos pos) { return std::pair(squared_length(pos - center), scan_order(pos)); };

  std::optional<NodePos> nearest;
  for_each_match(map, NodeArea::around(center, radius), matcher, [&](NodePos pos) {
    if (pos != center && (!nearest || rank(pos) < rank(*nearest))) nearest = pos;
  });
  return nearest;
}

}  // namespace

bool Map::block_may_hold(BlockPos pos, const NodeMatcher& matcher) const {
  NodeMatcher::Scan scan = matcher.scan();
  const MapBlock* block = find_block(pos);
  return block ? scan.matches_any(block->cells.contents()) : scan.matches(CONTENT_ID_UNLOADED);
}

bool Map::has_matching_neighbor(NodePos center, const NodeMatcher& matcher, int kept_key) const {
  const NodeArea around = NodeArea::around(center, 1);
  // A read through `read_cell` settles the light that waits, as any other read of the map would.
  if (platform_.lighting.has_unsettled_changes()) {
    bool found = false;
    around.for_each(
        [&](NodePos near) { found = found || (near != center && matcher.matches(read_cell(near).content)); });
    return found;
  }
  return holds_kept_match(around, center, matcher, kept_key);
}

bool Map::has_match_within(NodePos center, int radius, const KeptMatcher& kept) const {
  // The search settles the waiting light where it reads a cell, and only there.
  if (platform_.lighting.has_unsettled_changes()) return find_nearby_node(center, radius, kept.matcher).has_value();
  return holds_kept_match(NodeArea::around(center, radius), center, kept.matcher, kept.key);
}

int Map::matching_cells_key(const std::vector<std::string>& terms) {
  return matching_cells_keys_.try_emplace(terms, static_cast<int>(matching_cells_keys_.size())).first->second;
}

KeptMatcher Map::kept_matcher(std::vector<std::string> terms) {
  const int key = matching_cells_key(terms);
  return {NodeMatcher(items_, std::move(terms)), key};
}

/// The centre's own block holds most of the area, so it is asked first: the others are looked up only when it holds
/// no match.
bool Map::holds_kept_match(const NodeArea& area, NodePos center, const NodeMatcher& matcher, int kept_key) const {
  const std::uint64_t revision = items_.revision();
  const auto holds = [&](BlockPos pos) {
    const MapBlock* block = find_block(pos);
    if (!block) return matcher.matches(CONTENT_ID_UNLOADED);
    const CellSet& matching = block->matching_cells.of(kept_key, block->cells, matcher, revision);
    return has_member_around(matching, area.clipped_to(pos.area()), center);
  };
  const BlockPos home = BlockPos::of(center);
  bool found = holds(home);
  for_each_block(area, [&](BlockPos pos) { found = found || (pos != home && holds(pos)); });
  return found;
}

/// The cube grows in stages, so that a wide search for a common node ends early.
std::optional<NodePos> Map::find_nearby_node(NodePos center, int radius, const NodeMatcher& matcher) const {
  constexpr int growth = 3;
  for (int reach = 1; reach < radius; reach *= growth) {
    const std::optional<NodePos> nearest = nearest_in_cube(*this, center, reach, matcher);
    if (nearest && squared_length(*nearest - center) < squared_length({reach + 1, 0, 0})) return nearest;
  }
  return nearest_in_cube(*this, center, radius, matcher);
}

std::vector<NodePos> Map::list_nodes_in_box(const NodeArea& area, const NodeMatcher& matcher) const {
  std::vector<NodePos> found;
  for_each_match(*this, area, matcher, [&](NodePos pos) { found.push_back(pos); });
  std::ranges::sort(found, {}, scan_order);
  return found;
}

int NodeCensus::count_of(std::string_view name) const {
  const int* count = find_entry(counts, name);
  return count ? *count : 0;
}

NodeCensus Map::count_nodes_in_box(const NodeArea& area, const NodeMatcher& matcher) const {
  NodeCensus census{.positions = list_nodes_in_box(area, matcher)};
  for (const NodePos pos : census.positions) ++census.counts[read_node(pos).name()];
  return census;
}

std::vector<NodePos> Map::list_exposed_nodes_in_box(const NodeArea& area, const NodeMatcher& matcher) const {
  std::vector<NodePos> found;
  for_each_match(*this, area, matcher, [&](NodePos pos) {
    if (read_node(pos.above()).is_air()) found.push_back(pos);
  });
  std::ranges::sort(found, {}, scan_order);
  return found;
}

}  // namespace terravox
