/*
 * Describes what grows on generated ground and registers it. Each decoration starts from a
 * habitat, which says where, and a density, which says how much; small builders then add what is
 * placed, a node, a stalk or a schematic. Builders return values that callers may still adjust
 * before handing them to the registry. There are two entry points, one for biome-based worlds and
 * one for mgv6, and both define ids such as "default:cactus", so a game should use only one of
 * them.
 */
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "builtin/game/generation_registry.hpp"
#include "mods/world/default/mapgen/map_generation.hpp"
#include "mods/world/default/schematic_file.hpp"

namespace terravox {
namespace {

constexpr const char* dirt = "default:dirt";
constexpr const char* grassy_dirt = "default:dirt_with_grass";
constexpr const char* dry_grassy_dirt = "default:dirt_with_dry_grass";
constexpr const char* snowy_dirt = "default:dirt_with_snow";
constexpr const char* sand = "default:sand";
constexpr const char* red_sand = "default:redsand";

// Side of the square over which a density is worked out once. Small cells follow a noise closely;
// large ones suit an even spread.
constexpr int small_cell = 16;
constexpr int large_cell = 80;
constexpr std::uint8_t dry_shrub_mesh = 4;
// All eight cells around the spot.
constexpr int neighbors_on_level_ground = 8;
// Counted in map blocks of 16 nodes, so 5 means chunks 80 nodes wide.
constexpr int least_chunksize_for_emergent_trees = 5;

/// Where something grows.
struct Habitat {
  // The nodes it may stand on; fallen logs also demand them all around.
  std::vector<std::string> grounds;
  /// Everywhere when empty.
  std::vector<std::string> biomes;
  // Both ends count, so equal ends pick a single height.
  int lowest_y = 1;
  int highest_y = world_limit;
};

/// A fixed fraction of the ground, or a noise that gives it.
struct Density {
  // Holds one or the other, and the type decides which field of the decoration is filled.
  std::variant<double, NoiseSpec> fraction;
  int cell_size = small_cell;
};

/// Species with the same seed and scales of opposite sign take turns: where one is dense, the other is sparse.
Density forest_density(double offset, double scale, int seed = 2) {
  // With offset 0.010 and scales 0.048 and -0.048, a noise value of 0.5 gives 0.034 for one
  // species and -0.014, so nothing, for the other.
  return {uniform_noise(offset, scale, 250, seed, 3, 0.66)};
}

// The common start of all builders. It sets only where and how densely something grows; what grows
// is left for the caller to add.
DecorationDef growing_in(const Habitat& habitat, const Density& density) {
  DecorationDef decoration{
      .placed_on_nodes = habitat.grounds,
      .cell_size = density.cell_size,
      .only_biomes = habitat.biomes,
      .lowest_y = habitat.lowest_y,
      .highest_y = habitat.highest_y,
  };
  // Exactly one of the two density fields is set, and the other keeps its default.
  if (const auto* noise = std::get_if<NoiseSpec>(&density.fraction)) {
    decoration.noise_spec = *noise;
  } else {
    decoration.fill_fraction = std::get<double>(density.fraction);
  }
  return decoration;
}

// The node's name doubles as the decoration's id.
DecorationDef plant(const std::string& node, const Habitat& habitat, const Density& density) {
  DecorationDef decoration = growing_in(habitat, density);
  decoration.deco_id = node;
  decoration.deco_nodes = {node};
  return decoration;
}

// Both kinds of grass share one noise. Offset and scale are equal, so a noise value of -1 gives
// none, 0 gives 0.15 and 1 gives 0.3.
DecorationDef grasses(const std::string& node, const Habitat& habitat) {
  DecorationDef decoration = growing_in(habitat, {uniform_noise(0.15, 0.15, 200, 329, 3, 0.6)});
  decoration.deco_nodes = {node};
  return decoration;
}

// Heights vary between the least and 4, so `least_height` must not be above 4.
DecorationDef stalk(const std::string& node, int least_height, const Habitat& habitat, const Density& density) {
  DecorationDef decoration = plant(node, habitat, density);
  decoration.deco_height = least_height;
  decoration.deco_height_max = 4;
  return decoration;
}

DecorationDef dry_shrub(const Habitat& habitat, const Density& density) {
  DecorationDef decoration = plant("default:dry_shrub", habitat, density);
  decoration.deco_param2 = dry_shrub_mesh;
  return decoration;
}

// One name serves for both the id and the schematic file: "apple_tree" gives "default:apple_tree".
// It starts from `growing_in` and not `plant`, because there is no single node to place.
DecorationDef structure(Game& game, std::string_view name, const Habitat& habitat, const Density& density) {
  DecorationDef decoration = growing_in(habitat, density);
  decoration.deco_id = fmt::format("default:{}", name);
  decoration.deco_kind = DecorationKind::whole_structure;
  decoration.deco_schematic = schematic_file(game, name);
  return decoration;
}

// Centred both ways, so that the middle of the schematic stands on the chosen spot whichever way
// it is turned.
DecorationDef tree(Game& game, std::string_view name, const Habitat& habitat, const Density& density,
                   SchematicRotation rotation = SchematicRotation::random) {
  DecorationDef decoration = structure(game, name, habitat, density);
  decoration.deco_rotation = rotation;
  decoration.placement_flags = {.center_x = true, .center_z = true};
  return decoration;
}

// Asks for the same ground in all eight neighbouring cells, so a log does not stick out over a
// slope. The offset of 1 lifts it onto the ground instead of into it.
DecorationDef fallen_log(Game& game, std::string_view name, const Habitat& habitat, const Density& density) {
  DecorationDef decoration = structure(game, name, habitat, density);
  decoration.near_nodes = habitat.grounds;
  decoration.near_count = neighbors_on_level_ground;
  decoration.deco_rotation = SchematicRotation::random;
  decoration.placement_flags = {.center_x = true};
  decoration.vertical_offset = 1;
  return decoration;
}

// The density is -0.004 + 0.01 * noise, so bushes appear only where the noise is above 0.4, which
// gathers them in patches.
DecorationDef bush(Game& game, std::string_view name, const Habitat& habitat, int seed) {
  return tree(game, name, habitat, {uniform_noise(-0.004, 0.01, 100, seed, 3, 0.7)}, SchematicRotation::none);
}

DecorationDef emergent_jungle_tree(Game& game, const Habitat& rainforest) {
  const Density density{uniform_noise(0, 0.0025, 250, 2685, 3, 0.7), large_cell};
  DecorationDef decoration = tree(game, "emergent_jungle_tree", rainforest, density);
  // Narrows the height on the copy inside the decoration, so the caller's habitat still reaches
  // the top of the world for ordinary jungle trees.
  decoration.highest_y = 32;
  // Sinks the schematic 4 cells into the ground.
  decoration.vertical_offset = -4;
  return decoration;
}

// Limited to dirt at height 0 exactly. The density turns positive where the noise passes about
// 0.43, since 0.3 / 0.7 is 0.43.
DecorationDef sugarcane_in_shallows(Game& game) {
  const Habitat shallows{.grounds = {dirt}, .lowest_y = 0, .highest_y = 0};
  DecorationDef decoration =
      structure(game, "sugarcane_on_dirt", shallows, {uniform_noise(-0.3, 0.7, 200, 354, 3, 0.7)});
  // Replaces "default:sugarcane_on_dirt", the id derived from the file name.
  decoration.deco_id = "default:sugarcane";
  return decoration;
}

void register_trees_and_logs(Game& game) {
  const Habitat deciduous_forest{{grassy_dirt}, {"deciduous_forest"}};
  const Habitat rainforest{{grassy_dirt, dirt}, {"rainforest"}};
  // The last number is the lowest height, so pines start at 4 and not at the default 1.
  const Habitat pine_forest{{snowy_dirt, grassy_dirt}, {"taiga", "coniferous_forest"}, 4};
  const Habitat savanna{{dry_grassy_dirt}, {"savanna"}};
  constexpr SchematicRotation unturned = SchematicRotation::none;
  const auto define = [&](const DecorationDef& decoration) { game.generation.define_decoration(decoration); };

  define(tree(game, "apple_tree", deciduous_forest, forest_density(0.024, 0.019)));
  define(fallen_log(game, "apple_log", deciduous_forest, forest_density(0.0012, 0.0008)));
  // Seed 8 gives cherry trees and logs a pattern of their own, apart from that of the apple trees.
  define(tree(game, "cherry_blossom_tree", deciduous_forest, forest_density(0, 0.015, 8)));
  define(fallen_log(game, "cherry_blossom_log", deciduous_forest, forest_density(0.0014, 0.007, 8)));

  // The giant trees are left out when chunks are narrower than 80 nodes, the size of their cell.
  if (game.mapgen.map_generator_params().chunksize >= least_chunksize_for_emergent_trees) {
    define(emergent_jungle_tree(game, rainforest));
  }
  // A cell of 80 by 80 has 6400 columns, so 0.1 aims at about 640 trees and 0.005 below at about
  // 32 logs, before unsuitable ground is left out.
  define(tree(game, "jungle_tree", rainforest, {0.1, large_cell}));
  define(fallen_log(game, "jungle_log", rainforest, {0.005, large_cell}));

  // Tall and small pines have opposite scales, so they take turns over the forest.
  define(tree(game, "pine_tree", pine_forest, forest_density(0.010, 0.048), unturned));
  define(tree(game, "small_pine_tree", pine_forest, forest_density(0.010, -0.048), unturned));
  define(fallen_log(game, "pine_log", pine_forest, {0.0018, large_cell}));

  define(tree(game, "acacia_tree", savanna, forest_density(0, 0.002)));
  define(fallen_log(game, "acacia_log", savanna, forest_density(0, 0.001)));

  // Shares seed 2 with the apple trees but with a negative scale. At noise 0.5 apples reach 0.0335
  // and birches none; at -0.8 birches reach 0.012 and apples fall to about 0.009.
  define(tree(game, "birch_tree", deciduous_forest, forest_density(0, -0.015), unturned));
  define(fallen_log(game, "birch_log", deciduous_forest, forest_density(0, -0.0008)));
}

void register_undergrowth(Game& game) {
  // Names no biomes, so cacti may stand on sand anywhere from height 2 up.
  const Habitat sands{.grounds = {red_sand, sand}, .lowest_y = 2};
  const Habitat savanna{{dry_grassy_dirt}, {"savanna"}};
  const Habitat meadows{{grassy_dirt, sand},
                        {"grassland", "deciduous_forest", "coniferous_forest", "coniferous_forest_dunes"}};
  const Habitat barrens{{red_sand, sand, snowy_dirt}, {"desert", "sandstone_desert", "cold_desert", "tundra"}, 2};
  const auto define = [&](const DecorationDef& decoration) { game.generation.define_decoration(decoration); };

  // Positive only where the noise is above 0.2, as 0.0009 / 0.0045 is 0.2.
  define(stalk("default:cactus", 2, sands, {uniform_noise(-0.0009, 0.0045, 200, 230, 3, 0.6)}));
  define(sugarcane_in_shallows(game));

  define(bush(game, "bush", {{grassy_dirt}, {"grassland", "deciduous_forest"}}, 137));
  define(bush(game, "acacia_bush", savanna, 90155));
  define(bush(game, "pine_bush", {{snowy_dirt}, {"taiga", "snowy_grassland"}, 4}, 137));

  define(grasses("default:grass", meadows));
  define(grasses("default:dry_grass", savanna));
  define(plant("default:junglegrass", {{grassy_dirt}, {"rainforest"}}, {0.1, large_cell}));
  define(dry_shrub(barrens, {uniform_noise(0, 0.02, 200, 329, 3, 0.6)}));
}

}  // namespace

// The set for worlds whose generator uses the registered biomes, as its habitats name them.
void register_decorations(Game& game) {
  register_trees_and_logs(game);
  register_undergrowth(game);
}

// The mgv6 generator has its own biomes, so these habitats name none and rely on ground and height
// alone.
void register_mgv6_decorations(Game& game) {
  // Takes the list by value so that it can be moved into the habitat. Growth stops at height 30.
  const auto lowland = [](std::vector<std::string> grounds) {
    return Habitat{.grounds = std::move(grounds), .highest_y = 30};
  };
  const auto define = [&](const DecorationDef& decoration) { game.generation.define_decoration(decoration); };

  // The default lowest height is 1, so this allows height 1 alone.
  const Habitat banks{.grounds = {grassy_dirt}, .highest_y = 1};
  // Not const, since the need for water is added next. At least one water source must be near,
  // which stands in for the schematic used in the biome-based set.
  DecorationDef sugarcane = stalk("default:sugarcane", 2, banks, {uniform_noise(-0.3, 0.7, 100, 354, 3, 0.7)});
  sugarcane.near_nodes = {"default:water_source"};
  sugarcane.near_count = 1;

  define(sugarcane);
  define(stalk("default:cactus", 3, lowland({sand, red_sand}), {uniform_noise(-0.012, 0.024, 100, 230, 3, 0.6)}));
  define(plant("default:grass", lowland({grassy_dirt}), {0.05}));
  define(dry_shrub(lowland({red_sand, sand, snowy_dirt}), {uniform_noise(0, 0.035, 100, 329, 3, 0.6)}));
}

}  // namespace terravox
