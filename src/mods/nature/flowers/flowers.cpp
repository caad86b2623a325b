/*
 * Brings the flower mod to life when a `Flowers` is constructed: it fills in the two spread
 * functions, registers the wild plants, defines the nodes and starts the periodic actions. The
 * actions go through the public members, so a function put there later takes effect at the next
 * run.
 */
#include "mods/nature/flowers/flowers.hpp"

#include "builtin/game/registration.hpp"
#include "mods/nature/flowers/flower_nodes.hpp"
#include "mods/nature/flowers/spread.hpp"
#include "mods/nature/flowers/waterlily.hpp"
#include "platform/mapgen/generator_params.hpp"
#include "platform/mapgen/map_generator.hpp"

namespace terravox {

Flowers::Flowers(Game& game) : game_(game) {
  // Both functions hold a share of one set of matchers, which therefore lives as long as either of
  // them does.
  const auto matchers = std::make_shared<const SpreadMatchers>(make_spread_matchers(game));
  flower_spread = [&game, matchers](NodePos pos, Node node) { spread_flower(game, *matchers, pos, node); };
  mushroom_spread = [&game, matchers](NodePos pos, Node node) { spread_mushroom(game, *matchers, pos, node); };

  // The generator resolves the names when it starts, so the nodes may come after their decorations.
  if (game.mapgen.map_generator_setting("mg_name") == simple_generator) {
    register_mgv6_decorations();
  } else {
    register_decorations();
  }
  define_flower_nodes(game);
  define_waterlily(game);

  // The action keeps `this`, so the object has to outlive it. A chance of one in 200 every 20
  // seconds gives a plant a turn about every 4000 seconds.
  define_periodic_node_action(
      game, {.action_label = "Flower spread",
             .match_nodes = {"group:flora"},
             .run_interval = 20,
             .run_chance = 200,
             .counts_objects = false,
             .periodic_action_fn = [this](Game&, const ActionSite& site) { flower_spread(site.pos, site.node); }});
  // Mushrooms get their turn more often, about every 15 * 150 = 2250 seconds.
  define_periodic_node_action(
      game, {.action_label = "Mushroom spread",
             .match_nodes = {"flowers:mushroom_brown", "flowers:mushroom_red"},
             .run_interval = 15,
             .run_chance = 150,
             .counts_objects = false,
             .periodic_action_fn = [this](Game&, const ActionSite& site) { mushroom_spread(site.pos, site.node); }});
}

}  // namespace terravox
