/*
 * Turns one oven definition into a working pair of nodes, idle and burning, plus the periodic
 * action that drives them. register_furnace builds a single OvenKind, and the callbacks of both
 * nodes and the action share it through a shared pointer. Constructing a node writes its form,
 * hover text and three inventory lists into the metadata at its position; the put, move and dig
 * checks later read those lists back. What happens over time is left to run_oven, which the action
 * calls for idle and burning ovens alike.
 */
#include <memory>
#include <string>

#include "builtin/game/registration.hpp"
#include "mods/building/casaline_common/casaline_common.hpp"
#include "mods/building/casaline_common/oven_cooking.hpp"
#include "mods/world/default/containers/container_rules.hpp"
#include "mods/world/default/furnace/cooking_leftovers.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr double light_of_a_burning_oven = 8;

using SharedKind = std::shared_ptr<const OvenKind>;

/// Two textual substitutions, so that a pattern is never read as a format of its own.
std::string fill_two_slots(std::string pattern, std::string_view first, std::string_view second) {
  // For "casaline_oven_%s%s.png", the words "front" and "_active" give
  // "casaline_oven_front_active.png". With an empty second word the slot just disappears, and a
  // pattern without any slot comes back unchanged.
  constexpr std::string_view slot = "%s";
  const std::size_t first_slot = pattern.find(slot);
  if (first_slot == std::string::npos) return pattern;
  pattern.replace(first_slot, slot.size(), first);
  // The search resumes behind the inserted text, so a "%s" inside the first word would not be
  // taken for the second slot.
  const std::size_t second_slot = pattern.find(slot, first_slot + first.size());
  if (second_slot != std::string::npos) pattern.replace(second_slot, slot.size(), second);
  return pattern;
}

// Gives six tiles in the order top, bottom, three sides, front. Just the front differs between the
// two states, so a pattern needs one extra picture for the burning oven.
std::vector<Tile> tiles_from_format(const std::string& pattern, bool burning) {
  std::vector<Tile> tiles;
  for (const std::string_view face : {"top", "bottom", "side", "side", "side"}) {
    tiles.emplace_back(fill_two_slots(pattern, face, ""));
  }
  tiles.emplace_back(fill_two_slots(pattern, "front", burning ? "_active" : ""));
  return tiles;
}

// The lists must exist before anything can be put in, and their names have to match those the form
// shows and the permission checks compare with.
void construct_oven(Game& game, NodePos pos, const OvenKind& kind, int output_slots) {
  const NodeMetadata meta = game.map.node_metadata_at(pos);
  meta.meta_put_text(node_form, kind.form.with_fire(0).text());
  meta.meta_put_text(hover_text, kind.description);
  const InventoryHandle inventory = meta.meta_node_inventory();
  inventory.inv_set_list_size(furnace_fuel_list, 1);
  inventory.inv_set_list_size(furnace_source_list, 1);
  inventory.inv_set_list_size(furnace_output_list, output_slots);
}

// Guards digging: a single item in any of the three lists keeps the oven in place, so its contents
// are not lost with the node.
bool is_empty(Game& game, NodePos pos) {
  const InventoryHandle inventory = game.map.node_metadata_at(pos).meta_node_inventory();
  for (const std::string_view list : {furnace_fuel_list, furnace_output_list, furnace_source_list}) {
    if (!inventory.inv_list_is_empty(list)) return false;
  }
  return true;
}

/// Fuel tells at once when there is nothing to cook yet.
int permit_put(Game& game, NodePos pos, const OvenKind& kind, std::string_view list, const ItemPile& pile) {
  if (list == furnace_source_list) return pile.pile_count();
  // Refuses fuel that burns for zero seconds, and anything aimed at a list other than source or
  // fuel, which keeps players from filling the output.
  if (list != furnace_fuel_list || game.crafts.evaluate_recipe(CraftMethod::burnable, pile).seconds == 0) return 0;

  const NodeMetadata meta = game.map.node_metadata_at(pos);
  // The text changes while permission is being given, so it relies on the source list as it stands
  // before the put.
  if (meta.meta_node_inventory().inv_list_is_empty(furnace_source_list)) {
    meta.meta_put_text(hover_text, kind.status("@1 (empty)"));
  }
  return pile.pile_count();
}

// Judges a move as if the pile in the origin slot were put into the target list, but answers with
// the requested count: moving 3 out of a pile of 10 permits 3, not 10.
int permit_move(Game& game, NodePos pos, const OvenKind& kind, const InventoryMove& move) {
  const ItemPile pile = game.map.node_metadata_at(pos).meta_node_inventory().inv_slot(move.from_list, move.from_index);
  return permit_put(game, pos, kind, move.to_list, pile) > 0 ? move.count : 0;
}

// Ratings in the definition replace these defaults as a whole, in both states; nothing is merged.
GroupRatings oven_groups(const OvenDef& oven, bool burning) {
  if (oven.group_ratings) return *oven.group_ratings;
  GroupRatings groups{{"cracky", 2}};
  if (burning) groups.set("not_in_creative_inventory", 1);
  return groups;
}

NodeSoundSet oven_sounds(const OvenDef& oven, bool burning) {
  if (oven.node_sound_set) return *oven.node_sound_set;
  return burning ? node_sound_stone_defaults() : node_sound_wood_defaults();
}

std::vector<Tile> oven_tiles(const OvenDef& oven, bool burning) {
  if (oven.tile_format) return tiles_from_format(*oven.tile_format, burning);
  return burning ? oven.tiles_active : oven.face_textures;
}

NodeTypeDef make_oven(const SharedKind& kind, const OvenDef& oven, bool burning) {
  NodeTypeDef node{
      .item = {.item_title = burning ? kind->status("@1 (active)") : kind->description,
               .group_ratings = oven_groups(oven, burning)},
      .face_textures = oven_tiles(oven, burning),
      .light_emission = burning ? light_of_a_burning_oven : 0,
      .node_sound_set = oven_sounds(oven, burning),
      .check_can_dig = [](Game& game, NodePos pos, PlayerHandle) { return is_empty(game, pos); },
  };
  // A burning oven drops the idle one when dug, so the burning node does not end up as an item
  // that way.
  if (burning) node.dig_yield = kind->idle_name;
  node.handle_construct = [kind, slots = oven.output_slots](Game& game, NodePos pos) {
    construct_oven(game, pos, *kind, slots);
  };
  node.permit_inventory_put = [kind](Game& game, NodePos pos, const InventoryTransfer& put) {
    return permit_put(game, pos, *kind, put.list, put.pile);
  };
  node.permit_inventory_move = [kind](Game& game, NodePos pos, const InventoryMove& move) {
    return permit_move(game, pos, *kind, move);
  };
  guard_inventory(node);
  // Runs last, so the definition can override any field set above, callbacks included. It is
  // called once for each state.
  if (oven.extra_nodedef_fields) oven.extra_nodedef_fields(node);
  return node;
}

}  // namespace

void CasalineCommon::register_furnace(std::string_view name, const OvenDef& oven) const {
  // For "oven" the kind holds "casaline:oven" and "casaline:oven_active". The action and the dig
  // yield use these full names, while register_node below is given the bare ones; the suffix must
  // stay the same in both places.
  const std::string idle_name = "casaline:" + std::string(name);
  const std::string description = oven.item_title.value_or(S("Furnace"));
  const auto kind = std::make_shared<const OvenKind>(OvenKind{
      .idle_name = idle_name,
      .burning_name = idle_name + "_active",
      .description = description,
      .cook_speed = oven.cook_speed,
      .form = OvenForm(gui_, oven, description),
      .translate = S,
  });

  register_node(name, {.node = make_oven(kind, oven, false)});
  register_node(std::string(name) + "_active", {.node = make_oven(kind, oven, true)});
  define_periodic_node_action(
      game_, {
                 .action_label = "furnaces",
                 .match_nodes = {kind->idle_name, kind->burning_name},
                 .run_interval = 1,
                 .run_chance = 1,
                 .periodic_action_fn = [kind](Game& game, const ActionSite& site) { run_oven(game, site.pos, *kind); },
             });
}

}  // namespace terravox
