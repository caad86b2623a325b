/*
 * Lets marker nodes in village buildings bring in people. A periodic action runs on each kind of
 * marker, checks that nobody of the wanted kind is near, looks for free air and places the
 * newcomers. The marker then becomes a plain node, which ends its work; when a check fails it
 * stays as it is and can try again on a later run.
 */
#include "mods/creatures/mobs_npc/people_spawners.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/registration.hpp"
#include "mods/creatures/mobs_npc/trader.hpp"
#include "mods/creatures/mobs_npc/village_people.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"

namespace terravox {
namespace {

constexpr double run_interval_seconds = 15;
constexpr int run_chance = 5;
constexpr double people_radius = 16;
constexpr double trader_radius = 32;
constexpr int trader_search_radius = 8;
/// Above the floor, so that a newcomer falls onto it.
constexpr double spawn_height = 0.5;

// Matches on the registered entity name and passes over objects that have no entity. One match
// with one of the names is enough.
bool is_any_near(Game& game, Vec3 center, double radius, std::initializer_list<std::string_view> names) {
  const std::vector<ObjectHandle> around = game.objects.nearby_objects(center, radius);
  return std::ranges::any_of(around, [&](const ObjectHandle& object) {
    const Entity* entity = object.obj_entity_table();
    return entity && std::ranges::find(names, entity->registered_name()) != names.end();
  });
}

void spawn_at(Game& game, std::string_view name, NodePos floor) {
  game.objects.spawn_entity(floor.center().raised(spawn_height), name);
}

/// Both need a place in the layer above; they may be given the same one.
void spawn_people(Game& game, const NodeMatcher& air, NodePos marker) {
  // Either of the two is enough to hold back the pair, so a lone man does not get a woman from
  // this marker.
  if (is_any_near(game, marker.center(), people_radius, {village_man, village_woman})) return;
  // The three by three places directly above the marker, nine in all.
  const NodeArea layer{marker + NodePos{-1, 1, -1}, marker + NodePos{1, 1, 1}};
  const std::vector<NodePos> free = game.map.list_nodes_in_box(layer, air);
  if (free.size() < 2) return;

  spawn_at(game, village_man, game.random.pick(free));
  spawn_at(game, village_woman, game.random.pick(free));
  // Done last, since the node no longer matches the action afterwards; an earlier change would use
  // up the marker without bringing anyone.
  game.map.exchange_node(marker, "default:junglewood");
}

void spawn_trader(Game& game, const NodeMatcher& air, NodePos marker) {
  if (is_any_near(game, marker.center(), trader_radius, {trader_name})) return;
  // Reaches 8 nodes to each side, at the marker's own height and one above: 17 * 17 * 2 = 578
  // places. One free place will do, as there is a single newcomer.
  const NodeArea box{marker + NodePos{-trader_search_radius, 0, -trader_search_radius},
                     marker + NodePos{trader_search_radius, 1, trader_search_radius}};
  const std::vector<NodePos> free = game.map.list_nodes_in_box(box, air);
  if (free.empty()) return;

  spawn_at(game, trader_name, game.random.pick(free));
  game.map.exchange_node(marker, "default:cobble");
}

void define_spawner(Game& game, std::string_view label, std::string_view marker,
                    void (*spawn)(Game&, const NodeMatcher&, NodePos)) {
  // The air matcher is made once, when the action is defined, and kept in the closure, so a run
  // does not build it again.
  define_periodic_node_action(
      game, {
                .action_label = std::string(label),
                .match_nodes = {std::string(marker)},
                .run_interval = run_interval_seconds,
                .run_chance = run_chance,
                .catch_up_missed = false,
                .counts_objects = false,
                .periodic_action_fn = [spawn, air = game.items.make_matcher({"air"})](
                                          Game& game, const ActionSite& site) { spawn(game, air, site.pos); },
            });
}

}  // namespace

void define_people_spawners(Game& game) {
  define_spawner(game, "mobs_npc: NPC spawner", "villages:junglewood", spawn_people);
  define_spawner(game, "mobs_npc: Trader spawner", "villages:cobble", spawn_trader);
}

}  // namespace terravox
