/*
 * Defines the butterflies as twin creatures and has the generator scatter them. One colour table
 * drives everything: each row yields a visible and a hidden node, a place in the shared
 * decoration, and two names on the list to wake. The swapping by light and the timers are left to
 * the twin creature functions.
 */
#include "mods/nature/butterflies/butterflies.hpp"

#include <fmt/format.h>

#include "builtin/game/generation_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/nature/butterflies/twin_creatures.hpp"

namespace terravox {
namespace {

struct ButterflyColor {
  std::string_view color;
  std::string_view title;
};

// A new row here is enough to add a colour, given its two textures: "red" needs
// butterflies_butterfly_red.png as icon and butterflies_butterfly_red_animated.png for the node.
constexpr ButterflyColor butterfly_colors[] = {
    {"white", "White Butterfly"},
    {"red", "Red Butterfly"},
    {"violet", "Violet Butterfly"},
};

constexpr double flutter_seconds = 3;
constexpr int highest_land = 31000;

std::string butterfly_name(const ButterflyColor& butterfly) {
  return fmt::format("butterflies:butterfly_{}", butterfly.color);
}

std::string hidden_butterfly_name(const ButterflyColor& butterfly) {
  return fmt::format("butterflies:hidden_butterfly_{}", butterfly.color);
}

// No hidden title is set, so the hidden twin of a butterfly is untitled and does not give way to
// placed nodes.
TwinCreature butterfly(const ButterflyColor& butterfly, const Translator& translate) {
  const std::string texture = fmt::format("butterflies_butterfly_{}", butterfly.color);
  return {
      .visible_name = butterfly_name(butterfly),
      .hidden_name = hidden_butterfly_name(butterfly),
      .visible_title = translate(butterfly.title),
      .animated_texture = texture + "_animated.png",
      .loop_seconds = flutter_seconds,
      .icon_texture = texture + ".png",
      .shows_in = ShowsIn::bright_light,
  };
}

/// In the grasslands and leafy forests, where a flower grows near.
DecorationDef wild_butterflies() {
  DecorationDef decoration{
      .deco_id = "butterflies:butterfly",
      .placed_on_nodes = {"default:dirt_with_grass"},
      .cell_size = 80,
      .fill_fraction = 0.005,
      .only_biomes = {"grassland", "deciduous_forest"},
      .lowest_y = 1,
      .highest_y = highest_land,
      .near_nodes = {"group:flower"},
      .near_count = 1,
      .vertical_offset = 2,
  };
  // Only visible forms are generated; one that lands in dim light is hidden at its first timer
  // run.
  for (const ButterflyColor& color : butterfly_colors) decoration.deco_nodes.push_back(butterfly_name(color));
  return decoration;
}

}  // namespace

void define_butterflies(Game& game) {
  const Translator& translate = game.tongulib.translator_for("butterflies");
  // Three colours give six names, as both forms of each are to be woken.
  std::vector<std::string> all_butterflies;
  for (const ButterflyColor& color : butterfly_colors) {
    define_twin_creature(game, butterfly(color, translate));
    all_butterflies.push_back(butterfly_name(color));
    all_butterflies.push_back(hidden_butterfly_name(color));
  }
  game.generation.define_decoration(wild_butterflies());
  wake_generated_creatures(game, std::move(all_butterflies));
}

}  // namespace terravox
