/*
 * Sets up the firefly as a pair of nodes, one glowing and one hidden, adds the net and the bottle
 * that go with it, and scatters fireflies over newly generated land. The decorations place just
 * the hidden form, so the shared creature code is given both names at the end to wake what the
 * generator leaves behind. `define_fireflies` is the single entry and runs these steps in turn,
 * while the choice of decorations depends on which map generator is set.
 */
#include "mods/nature/fireflies/fireflies.hpp"

#include "builtin/game/generation_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/nature/butterflies/twin_creatures.hpp"
#include "mods/nature/fireflies/bug_net.hpp"
#include "mods/nature/fireflies/firefly_bottle.hpp"
#include "platform/mapgen/generator_params.hpp"
#include "platform/mapgen/map_generator.hpp"

namespace terravox {
namespace {

constexpr char firefly[] = "fireflies:firefly";
constexpr char hidden_firefly[] = "fireflies:hidden_firefly";
constexpr double firefly_light = 6;
constexpr double glow_seconds = 1.5;
constexpr int highest_land = 31000;

/// Two layers of hidden fireflies, which show themselves at nightfall.
struct FireflySwarm {
  std::string_view deco_id;
  int vertical_offset;
};

// Each entry becomes a decoration of its own. The two share ground, density and height limits and
// differ in id and offset alone.
constexpr FireflySwarm swarms[] = {{"fireflies:firefly_low", 2}, {"fireflies:firefly_high", 3}};

/// The old generator knows no biomes, so they live on any grass.
DecorationDef old_swarm(const FireflySwarm& swarm) {
  return {
      .deco_id = std::string(swarm.deco_id),
      .placed_on_nodes = {"default:dirt_with_grass"},
      .cell_size = 80,
      .fill_fraction = 0.0002,
      .lowest_y = 1,
      .highest_y = highest_land,
      .deco_nodes = {hidden_firefly},
      .vertical_offset = swarm.vertical_offset,
  };
}

/// In the forests, on their grass, litter and bare dirt.
DecorationDef forest_swarm(const FireflySwarm& swarm) {
  // The fill fraction is two and a half times that of `old_swarm`, 0.0005 against 0.0002. Over a
  // cell of 80 by 80 columns that is about 3.2 fireflies a layer where all the ground fits,
  // against 1.28.
  return {
      .deco_id = std::string(swarm.deco_id),
      .placed_on_nodes = {"default:dirt_with_grass", "default:dirt_with_coniferous_litter",
                          "default:dirt_with_rainforest_litter", "default:dirt"},
      .cell_size = 80,
      .fill_fraction = 0.0005,
      .only_biomes = {"deciduous_forest", "coniferous_forest", "rainforest", "rainforest_swamp"},
      .lowest_y = -1,
      .highest_y = highest_land,
      .deco_nodes = {hidden_firefly},
      .vertical_offset = swarm.vertical_offset,
  };
}

void define_firefly_decorations(Game& game) {
  // The setting is read once, while the decorations are being defined, so both layers follow the
  // same rule set.
  const bool is_old_generator = game.mapgen.map_generator_setting("mg_name") == simple_generator;
  for (const FireflySwarm& swarm : swarms) {
    game.generation.define_decoration(is_old_generator ? old_swarm(swarm) : forest_swarm(swarm));
  }
}

}  // namespace

void define_fireflies(Game& game) {
  const Translator& translate = game.tongulib.translator_for("fireflies");
  // The visible node carries the light and the animation, and `ShowsIn::darkness` ties it to the
  // dark. The decorations and the bottle refer to these nodes by name.
  define_twin_creature(game, {
                                 .visible_name = firefly,
                                 .hidden_name = hidden_firefly,
                                 .visible_title = translate("Firefly"),
                                 .hidden_title = "Hidden Firefly",
                                 .animated_texture = "fireflies_firefly_animated.png",
                                 .loop_seconds = glow_seconds,
                                 .icon_texture = "fireflies_firefly.png",
                                 .light_emission = firefly_light,
                                 .shows_in = ShowsIn::darkness,
                             });
  define_bug_net(game, translate);
  define_firefly_bottle(game, translate);
  define_firefly_decorations(game);
  wake_generated_creatures(game, {firefly, hidden_firefly});
}

}  // namespace terravox
