/*
 * Grows cacti and sugar cane by periodic node actions, and makes cacti hurt players close by. Each
 * plant's rule checks the ground first and then leaves it to a shared function to find the top of
 * the column and add one node. The rules are stored as functions in the DefaultMod and called
 * through it at each run, so replacing one there changes the growth without a new registration.
 */
#include "mods/world/default/plants/column_plants.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/registration.hpp"
#include "mods/world/default/default_mod.hpp"
#include "mods/world/default/plants/growth_light.hpp"
#include "platform/map/actions/node_actions.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

constexpr char cactus[] = "default:cactus";
constexpr char sugarcane[] = "default:sugarcane";

constexpr int max_column_height = 4;
// Facings 0 to 3 stand upright and differ only in their turn; from 4 on the node is tipped over.
constexpr int first_sideways_facing = 4;
constexpr int cactus_damage = 2;
constexpr int max_water_distance = 3;

// Expects `node` to be what stands at `foot`. The loop climbs until it meets something else, and
// `height` ends as the number of plant nodes, capped at 4. With three cacti it ends at 3, and the
// fourth cell is filled if it is air and lit; with four the cap is reached and nothing grows.
ColumnGrowth grow_column(Map& map, NodePos foot, Node node, std::string_view plant) {
  int height = 0;
  while (height < max_column_height && node.is(plant)) node = map.read_node(foot.above(++height));

  const NodePos top = foot.above(height);
  if (height == max_column_height || !node.is_air() || !has_growth_light(map, top)) return {.end = top};

  map.write_node(top, plant);
  return {.grew = true, .end = top};
}

/// Only the node that stands on the sand grows its column, so a tall cactus grows no faster than a short one.
ColumnGrowth grow_cactus(Map& map, NodePos pos, Node node) {
  if (node.param2 >= first_sideways_facing) return {.end = pos};
  // The periodic action asks only for sand next to the cactus, on whichever side, so the node
  // underneath is tested here.
  if (map.read_node(pos.below()).rating("sand") == 0) return {.end = pos.below()};
  return grow_column(map, pos, node, cactus);
}

ColumnGrowth grow_sugarcane(Map& map, const NodeMatcher& soils, const NodeMatcher& water, NodePos pos, Node node) {
  const NodePos soil = pos.below();
  // Water is looked for around the soil and not around the plant, and only once the soil has
  // passed. An upper piece of cane stands on cane, fails the soil test, and leaves the growing to
  // the foot.
  const bool is_fertile = soils.matches(map.read_node(soil)) && map.find_nearby_node(soil, max_water_distance, water);
  return is_fertile ? grow_column(map, pos, node, sugarcane) : ColumnGrowth{.end = soil};
}

void prick_players(Game& game, const ActionSite& site) {
  for (const ObjectHandle object : game.objects.nearby_objects(site.pos.center(), 1)) {
    // Other objects are passed over. The action runs for each cactus by itself, so a player within
    // reach of two loses 4 health a second.
    if (object.obj_is_player()) object.obj_set_health(object.obj_health() - cactus_damage);
  }
}

}  // namespace

void define_cactus_rules(Game& game, DefaultMod& base) {
  base.grow_cactus = [&game](NodePos pos, Node node) { return grow_cactus(game.map, pos, node); };

  define_periodic_node_action(
      game, {.action_label = "Grow cactus",
             .match_nodes = {cactus},
             .required_neighbors = {"group:sand"},
             .run_interval = 15,
             .run_chance = 75,
             .counts_objects = false,
             .periodic_action_fn = [&base](Game&, const ActionSite& site) { base.grow_cactus(site.pos, site.node); }});

  // Creative mode leaves out the damage alone; the growth above is already registered.
  if (game.settings.setting_flag("creative_mode").value_or(false)) return;
  define_periodic_node_action(game, {.action_label = "Cactus damage",
                                     .match_nodes = {cactus},
                                     .run_interval = 1,
                                     .run_chance = 1,
                                     .catch_up_missed = false,
                                     .counts_objects = false,
                                     .periodic_action_fn = prick_players});
}

void define_sugarcane_growth(Game& game, DefaultMod& base) {
  // Used for the matcher and for the action's neighbors, which keeps the two in agreement.
  const std::vector<std::string> soil_names{"default:dirt", "default:dirt_with_grass", "default:dirt_with_dry_grass"};
  const NodeMatcher soils = game.items.make_matcher(soil_names);
  const NodeMatcher water = game.items.make_matcher({"group:water"});
  base.grow_sugarcane = [&game, soils, water](NodePos pos, Node node) {
    return grow_sugarcane(game.map, soils, water, pos, node);
  };

  define_periodic_node_action(game, {.action_label = "Grow sugarcane",
                                     .match_nodes = {sugarcane},
                                     .required_neighbors = soil_names,
                                     .run_interval = 15,
                                     .run_chance = 70,
                                     .counts_objects = false,
                                     .periodic_action_fn = [&base](Game&, const ActionSite& site) {
                                       base.grow_sugarcane(site.pos, site.node);
                                     }});
}

}  // namespace terravox
