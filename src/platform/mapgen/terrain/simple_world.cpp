#include "platform/mapgen/terrain/simple_world.hpp"

#include <cstdlib>
#include <string_view>
#include <vector>

#include "support/geometry/node_area.hpp"

namespace terravox {
namespace {

/// A climate, with land above its shore line and a bed below.
struct Region {
  const char* name;
  double heat;
  double humidity;
  const char* surface;
  const char* soil;
  /// The lowest land, counted from the water level.
  int shore_line;
  const char* bed;
  const char* stone = "";
  const char* dust = "";
  const char* water_surface = "";
};

// The names have a prefix so that no entry meant for a registered biome takes them for it.
constexpr Region regions[] = {
    {"v6:meadow", 50, 35, "mapgen_dirt_with_grass", "mapgen_dirt", 3, "mapgen_sand"},
    {"v6:forest", 52, 60, "mapgen_dirt_with_grass", "mapgen_dirt", 0, "mapgen_dirt"},
    {"v6:jungle", 90, 72, "mapgen_dirt_with_grass", "mapgen_dirt", 0, "mapgen_sand"},
    {"v6:desert", 92, 22, "mapgen_desert_sand", "mapgen_desert_sand", 2, "mapgen_sand", "mapgen_desert_stone"},
    {"v6:taiga", 10, 65, "mapgen_dirt_with_snow", "mapgen_dirt", 2, "mapgen_sand", "", "mapgen_snow"},
    {"v6:tundra", 0, 30, "mapgen_snowblock", "mapgen_dirt", 1, "mapgen_gravel", "", "", "mapgen_ice"},
};

constexpr int soil_depth = 2;
constexpr int ice_depth = 2;
/// Below it, counted from the water level, all stone is plain, so that every climate has ores.
constexpr int lowest_bed = -48;

/// A straight trunk that ends two nodes below the top of its crown.
struct TreeKind {
  const char* region;
  const char* ground;
  NoiseSpec density;
  const char* trunk;
  const char* leaves;
  const char* fruit;
  /// The bare trunk has at least `least_trunk` nodes, and each further one with an even chance.
  int least_trunk;
  int greatest_trunk;
  /// From the bottom up, in digits from 0 to `crown_radius`.
  std::string_view crown_radii;
};

constexpr TreeKind tree_kinds[] = {
    {"v6:meadow", "mapgen_dirt_with_grass", uniform_noise(0.001, 0.006, 120, 7401, 2), "mapgen_tree", "mapgen_leaves",
     "mapgen_apple", 2, 3, "2211"},
    {"v6:forest", "mapgen_dirt_with_grass", uniform_noise(0.02, 0.02, 120, 7401, 2), "mapgen_tree", "mapgen_leaves",
     "mapgen_apple", 2, 4, "2211"},
    {"v6:jungle", "mapgen_dirt_with_grass", uniform_noise(0.05, 0.02, 120, 7401, 2), "mapgen_jungletree",
     "mapgen_jungleleaves", "mapgen_jungleleaves", 5, 11, "1221"},
    {"v6:taiga", "mapgen_dirt_with_snow", uniform_noise(0.018, 0.02, 120, 7401, 2), "mapgen_pine_tree",
     "mapgen_pine_needles", "mapgen_pine_needles", 2, 5, "2121010"},
};

constexpr int crown_radius = 2;
constexpr double jungle_grass_density = 0.1;

/// In the order of a tree's palette.
enum TreeCell : std::uint16_t { nothing, trunk, leaf, sparse_leaf, fruit };

/// For an offset from the foot of the crown.
TreeCell tree_cell_at(const TreeKind& kind, NodePos offset) {
  const int from_axis = std::abs(offset.x) + std::abs(offset.z);
  if (from_axis == 0 && offset.y < std::ssize(kind.crown_radii) - 2) return trunk;
  if (offset.y < 0) return offset.y == -1 && from_axis == crown_radius ? fruit : nothing;

  const int radius = kind.crown_radii[offset.y] - '0';
  if (std::max(std::abs(offset.x), std::abs(offset.z)) > radius) return nothing;
  return radius > 0 && from_axis == 2 * radius ? sparse_leaf : leaf;
}

Schematic shape_tree(const TreeKind& kind) {
  const int crown_height = static_cast<int>(kind.crown_radii.size());
  const NodeArea area{{-crown_radius, -kind.greatest_trunk, -crown_radius},
                      {crown_radius, crown_height - 1, crown_radius}};
  Schematic tree{
      .size = area.extent(),
      .palette = {{},
                  {.name = kind.trunk, .is_forced = true},
                  {.name = kind.leaves},
                  {.name = kind.leaves, .probability = 0.5},
                  {.name = kind.fruit, .probability = 0.08}},
      .layer_probabilities = std::vector<double>(kind.greatest_trunk - kind.least_trunk, 0.5),
  };
  tree.layer_probabilities.resize(tree.size.y, 1);
  area.for_each([&](NodePos offset) { tree.cells.push_back(tree_cell_at(kind, offset)); });
  return tree;
}

DecorationEntry tree_entry(const TreeKind& kind) {
  return {
      .definition = {.deco_kind = DecorationKind::whole_structure,
                     .placed_on_nodes = {kind.ground},
                     .cell_size = block_edge,
                     .noise_spec = kind.density,
                     .only_biomes = {kind.region},
                     .placement_flags = {.center_x = true, .center_z = true},
                     .vertical_offset = 1},
      .schematic = shape_tree(kind),
  };
}

}  // namespace

std::vector<BiomeDef> simple_world_biomes(int water_level) {
  std::vector<BiomeDef> biomes;
  for (const Region& region : regions) {
    const BiomeDef land{
        .biome_name = region.name,
        .dust_node = region.dust,
        .biome_surface_node = region.surface,
        .top_depth = 1,
        .filler_node = region.soil,
        .filler_depth = soil_depth,
        .stone_node = region.stone,
        .lowest_y = water_level + region.shore_line,
        .heat_value = region.heat,
        .humidity_value = region.humidity,
    };
    biomes.push_back(land);
    biomes.push_back({
        .biome_surface_node = region.bed,
        .top_depth = 1 + soil_depth,
        .stone_node = region.stone,
        .water_surface_node = region.water_surface,
        .water_surface_depth = ice_depth,
        .lowest_y = water_level + lowest_bed,
        .highest_y = land.lowest_y - 1,
        .heat_value = region.heat,
        .humidity_value = region.humidity,
    });
  }
  return biomes;
}

std::vector<DecorationEntry> simple_world_plants() {
  std::vector<DecorationEntry> plants;
  for (const TreeKind& kind : tree_kinds) plants.push_back(tree_entry(kind));
  plants.push_back({.definition = {.placed_on_nodes = {"mapgen_dirt_with_grass"},
                                   .fill_fraction = jungle_grass_density,
                                   .only_biomes = {"v6:jungle"},
                                   .deco_nodes = {"mapgen_junglegrass"}}});
  return plants;
}

}  // namespace terravox
