/*
 * Registers two periodic node actions that together make fire travel. The first works from the
 * fuel: a flammable node near an igniter gets a flame in a free cell beside it. The second works
 * from the flame: it picks a flammable node beside itself and burns it away, or lets that node
 * answer in its own way. New flames are igniters in turn, so the fire moves on while it finds both
 * fuel and air.
 */
#include "mods/nature/fire/fire_spread.hpp"

#include "builtin/game/entities/falling.hpp"
#include "builtin/game/entities/smoke.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/registration.hpp"
#include "mods/nature/fire/flames.hpp"
#include "mods/protocols/ignition.hpp"
#include "platform/map/actions/node_actions.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

void ignite_beside(Game& game, NodePos flammable_pos, const NodeMatcher& air) {
  // Fuel with no air within one node does not catch fire, so the inside of a solid pile burns only
  // once its outside is gone.
  if (const std::optional<NodePos> free = game.map.find_nearby_node(flammable_pos, 1, air)) {
    game.map.write_node(*free, basic_flame);
  }
}

void burn_beside(Game& game, NodePos flame_pos, const NodeMatcher& flammable) {
  const std::optional<NodePos> fuel = game.map.find_nearby_node(flame_pos, 1, flammable);
  if (!fuel) return;

  // The definition can be null, in which case the node has no answer to give and is simply
  // removed.
  const NodeTypeDef* definition = game.map.read_node(*fuel).definition();
  if (const Ignition* answer = definition ? ignition(definition->item) : nullptr; answer && answer->on_burn) {
    // The node's own handler replaces the whole default, so whether the node disappears is up to
    // that handler.
    answer->on_burn(game, *fuel);
    return;
  }
  // The cell has to be empty before the nodes around it settle, or those resting on the fuel would
  // still find their support.
  game.map.clear_node(*fuel);
  puff_of_smoke(game.effects, fuel->center());
  settle_nodes_around(game, *fuel);
}

}  // namespace

// Both actions capture their matcher by reference, so the caller must keep the matchers alive
// while the actions run.
void define_fire_spread(Game& game, const NodeMatcher& flammable, const NodeMatcher& air) {
  // With a run every 7 seconds and a chance of one in 12, a node that stays beside an igniter
  // waits 7 × 12 = 84 seconds on average.
  define_periodic_node_action(game, {.action_label = "Ignite flame",
                                     .match_nodes = {"group:flammable"},
                                     .required_neighbors = {"group:igniter"},
                                     .run_interval = 7,
                                     .run_chance = 12,
                                     .catch_up_missed = false,
                                     .counts_objects = false,
                                     .periodic_action_fn = [&air](Game& owner, const ActionSite& site) {
                                       ignite_beside(owner, site.pos, air);
                                     }});
  // Only the basic flame is matched, so a permanent flame eats no fuel. Here the average wait is 5
  // × 18 = 90 seconds per flame.
  define_periodic_node_action(game, {.action_label = "Remove flammable nodes",
                                     .match_nodes = {basic_flame},
                                     .required_neighbors = {"group:flammable"},
                                     .run_interval = 5,
                                     .run_chance = 18,
                                     .catch_up_missed = false,
                                     .counts_objects = false,
                                     .periodic_action_fn = [&flammable](Game& owner, const ActionSite& site) {
                                       burn_beside(owner, site.pos, flammable);
                                     }});
}

}  // namespace terravox
