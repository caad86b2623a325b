/*
 * Chooses between the flat and the joined form of a pane from what stands on its four horizontal
 * sides, and writes the result to the map. `update_pane` strips the node's name to that of the
 * joined form, counts the sides that connect, and lets `form_for` turn the count and the facings
 * into a form. What a pane connects to is read from the joined form's definition and kept per name
 * in `joins_`.
 */
#include "mods/building/xpanes/pane_updater.hpp"

#include <array>

#include "builtin/game/interaction/facing.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr std::string_view flat_suffix = "_flat";
constexpr std::array<int, 4> horizontal_facings{0, 1, 2, 3};
constexpr int facing_count = 4;

NodePos neighbour_at(NodePos pos, int facing) {
  return pos + *direction_from_facing(facing);
}

std::string_view without_flat_suffix(std::string_view name) {
  if (name.ends_with(flat_suffix)) name.remove_suffix(flat_suffix.size());
  return name;
}

/// A form and a facing for the pane.
struct PaneForm {
  bool joined;
  int facing;
};

/// A flat pane turns to run towards one neighbour, or between two opposite ones; any other pair and more join.
PaneForm form_for(int joining_count, int first_joining, int last_joining, int current_facing) {
  if (joining_count == 0) return {false, current_facing};
  // The scan runs upwards from 0, so opposite sides are 0 and 2 or 1 and 3, always 2 apart. The
  // corner of 0 and 3 differs by 3 and joins.
  const bool opposite_pair = joining_count == 2 && last_joining - first_joining == 2;
  // A plate runs across its facing, hence the quarter turn: a lone neighbour at 3, which is -x,
  // gives (3 + 1) % 4 = 0, a plate along x.
  if (joining_count == 1 || opposite_pair) return {false, (last_joining + 1) % facing_count};
  return {true, 0};
}

}  // namespace

// A missing node or an empty join list is stored as well, so each name is looked up once and a
// definition changed after that goes unnoticed.
const NodeMatcher* PaneUpdater::joins_of(std::string_view joined_name) {
  auto known = joins_.find(joined_name);
  if (known == joins_.end()) {
    const NodeTypeDef* joined = game_.items.find_node(joined_name);
    std::optional<NodeMatcher> matcher;
    if (joined && !joined->joins_with.empty()) matcher = game_.items.make_matcher(joined->joins_with);
    known = joins_.emplace(std::string(joined_name), std::move(matcher)).first;
  }
  return known->second ? &*known->second : nullptr;
}

bool PaneUpdater::connects_dir(NodePos pos, std::string_view joined_name, int facing) {
  const Node neighbour = game_.map.read_node(neighbour_at(pos, facing));
  if (neighbour.rating("pane") > 0) return true;
  const NodeMatcher* joins = joins_of(joined_name);
  return joins && joins->matches(neighbour);
}

void PaneUpdater::update_pane(NodePos pos) {
  const Node node = game_.map.read_node(pos);
  if (node.rating("pane") <= 0) return;

  const std::string_view joined_name = without_flat_suffix(node.name());
  int joining_count = 0;
  int first_joining = 0;
  int last_joining = 0;
  for (const int facing : horizontal_facings) {
    if (!connects_dir(pos, joined_name, facing)) continue;
    if (joining_count == 0) first_joining = facing;
    last_joining = facing;
    ++joining_count;
  }

  const PaneForm form = form_for(joining_count, first_joining, last_joining, node.param2);
  const std::string name = form.joined ? std::string(joined_name) : std::string(joined_name) + std::string(flat_suffix);
  if (node.is(name) && node.param2 == form.facing) return;
  // A pane of another kind that lacks one of the two forms stays as it is.
  if (!game_.items.find_node(name)) return;
  game_.map.exchange_node(pos, name, static_cast<std::uint8_t>(form.facing));
}

// One ring is enough: both forms that `register_pane` defines carry the "pane" rating, so a
// neighbour that changes form still counts the same for the panes beyond it.
void PaneUpdater::update_neighbours(NodePos pos) {
  for (const int facing : horizontal_facings) update_pane(neighbour_at(pos, facing));
}

}  // namespace terravox
