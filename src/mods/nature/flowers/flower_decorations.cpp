/*
 * Tells the map generator where wild flowers, mushrooms and waterlilies grow. `Flowers` calls one
 * of the two register methods, depending on the generator: the first works by height and nearby
 * trees, the second by biome. Both build their entries from `on_grass` and adjust the result
 * before handing it over, and both end with the same waterlilies.
 */
#include <fmt/format.h>

#include "builtin/game/generation_registry.hpp"
#include "mods/nature/flowers/flowers.hpp"
#include "platform/server/mod_roster.hpp"

namespace terravox {
namespace {

constexpr char grassy_dirt[] = "default:dirt_with_grass";
constexpr int flower_cell = 16;
constexpr int highest_land = 31000;
constexpr int highest_old_flowers = 30;

// The old generator gives every flower this one noise, seed included, so the kinds favour the same
// patches of land.
constexpr NoiseSpec old_flower_noise = uniform_noise(0, 0.005, 100, 436, 3, 0.5);
constexpr NoiseSpec old_mushroom_noise = uniform_noise(0, 0.04, 100, 7133, 3, 0.6);
constexpr NoiseSpec mushroom_noise = uniform_noise(0, 0.006, 250, 2, 3, 0.66);
constexpr NoiseSpec waterlily_noise = uniform_noise(-0.02, 0.1, 100, 48, 3, 0.7);

constexpr const char* mushroom_names[] = {"flowers:mushroom_brown", "flowers:mushroom_red"};

// A seed for each flower gives each its own patches. The negative offset leaves bare ground
// between them: -0.02 + 0.03 * n rises above zero only where the noise n exceeds about 0.67.
NoiseSpec flower_noise(int seed) {
  return uniform_noise(-0.02, 0.03, 100, seed, 3, 0.5);
}

// The node name doubles as the decoration's id. Callers add biomes or neighbours to the returned
// definition where they need them.
DecorationDef on_grass(const std::string& node, const NoiseSpec& noise, int lowest_y, int highest_y) {
  return {
      .deco_id = node,
      .placed_on_nodes = {grassy_dirt},
      .cell_size = flower_cell,
      .noise_spec = noise,
      .lowest_y = lowest_y,
      .highest_y = highest_y,
      .deco_nodes = {node},
  };
}

/// On the dirt under shallow water, with the lily turned at random.
DecorationDef waterlilies(const Game& game) {
  // Both height limits are 0, so only dirt at exactly that level takes a lily. `value()` throws
  // when no mod folder is known under "flowers", as the schematic cannot be found without it.
  return {
      .deco_kind = DecorationKind::whole_structure,
      .placed_on_nodes = {"default:dirt"},
      .cell_size = flower_cell,
      .noise_spec = waterlily_noise,
      .lowest_y = 0,
      .highest_y = 0,
      .deco_schematic = game.mods.mod_folder("flowers").value() / "schematics" / "waterlily.tvs",
      .deco_rotation = SchematicRotation::random,
  };
}

}  // namespace

void Flowers::register_mgv6_decorations() {
  for (const FlowerEntry& flower : datas) {
    game_.generation.define_decoration(
        on_grass(fmt::format("flowers:{}", flower.name), old_flower_noise, 1, highest_old_flowers));
  }
  for (const char* mushroom : mushroom_names) {
    DecorationDef decoration = on_grass(mushroom, old_mushroom_noise, 1, highest_old_flowers);
    // Old mushrooms need at least one tree trunk close by, which stands in for the forest biomes
    // of the other method.
    decoration.near_nodes = {"default:tree"};
    decoration.near_count = 1;
    game_.generation.define_decoration(decoration);
  }
  game_.generation.define_decoration(waterlilies(game_));
}

void Flowers::register_decorations() {
  for (const FlowerEntry& flower : datas) {
    DecorationDef decoration =
        on_grass(fmt::format("flowers:{}", flower.name), flower_noise(flower.wild_seed), 1, highest_land);
    decoration.only_biomes = {"stone_grassland", "sandstone_grassland", "deciduous_forest", "coniferous_forest"};
    game_.generation.define_decoration(decoration);
  }
  for (const char* mushroom : mushroom_names) {
    DecorationDef decoration = on_grass(mushroom, mushroom_noise, 1, highest_land);
    decoration.only_biomes = {"deciduous_forest", "coniferous_forest"};
    game_.generation.define_decoration(decoration);
  }
  game_.generation.define_decoration(waterlilies(game_));
}

}  // namespace terravox
