/*
 * Declares the biomes as one table and copies each row into the generation registry. A row joins a
 * climate, a range of heights and the nodes that make up the ground there. Rows with the same
 * climate form a family stacked by height, so a land biome and its ocean differ in heights and
 * layers but not in heat or humidity. Decorations choose their places by these biome names, so a
 * renamed row must be renamed there too.
 */
#include "builtin/game/generation_registry.hpp"
#include "mods/world/default/mapgen/map_generation.hpp"

namespace terravox {
namespace {

constexpr const char* none = "";
constexpr const char* dirt = "default:dirt";
constexpr const char* dry_grass = "default:dirt_with_dry_grass";
constexpr const char* grass = "default:dirt_with_grass";
constexpr const char* gravel = "default:gravel";
constexpr const char* ice = "default:ice";
constexpr const char* redsand = "default:redsand";
constexpr const char* redsandstone = "default:redsandstone";
constexpr const char* sand = "default:sand";
constexpr const char* sandstone = "default:sandstone";
constexpr const char* snow = "default:snow";
constexpr const char* snowblock = "default:snowblock";
constexpr const char* snowy_dirt = "default:dirt_with_snow";

// Open upper end for land biomes, the limit of the world.
constexpr int sky = world_limit;
constexpr int bottom = -world_limit;

// A node and how many cells of it. An empty pair of braces in a row gives the defaults, no node
// and depth 0, as for the top and filler of "tundra_highland".
struct Layer {
  const char* node = none;
  int depth = 0;
};

// Rows are filled by position, so the order of these fields matters. A row that needs a late field
// must spell out those before it: "desert" writes `none` for the dust only to reach its sandstone.
struct BiomeRow {
  const char* name;
  // A point in the plane of heat and humidity; of the biomes allowed at a height, the nearest
  // point wins. A place with heat 55 and humidity 68 is 5 away from "deciduous_forest" at 60 and
  // 68, but about 10.2 from "coniferous_forest" at 45 and 70, so it becomes deciduous.
  struct {
    double heat;
    double humidity;
  } climate;
  // Both ends count. Tundra runs from 2 to 46 and its highland starts at 47, so they meet without
  // overlap. Savanna leaves out -1 and 0, and other families fill those. From -65 down to -112
  // only the savanna and rainforest oceans are on offer, and below -255 only "underground".
  struct {
    int lowest;
    int highest;
  } heights;
  // Top lies over filler, and stone follows. Grassland has one cell of grass over one of dirt.
  Layer top;
  Layer filler;
  Layer riverbed;
  // Strewn over the finished surface, like the snow on taiga.
  const char* dust = none;
  const char* stone = none;
  // Replaces the uppermost water: the icesheet rows freeze it 10 deep.
  Layer water_surface;
  const char* river_water = none;
};

/// A family shares a climate and splits the heights. Where it leaves a gap, the nearest other family fills it.
constexpr BiomeRow biome_rows[] = {
    {"icesheet", {0, 73}, {-8, sky}, {snowblock, 1}, {snowblock, 3}, {gravel, 2}, snowblock, ice, {ice, 10}, ice},
    {"icesheet_ocean", {0, 73}, {-64, -9}, {sand, 1}, {sand, 3}, {}, snowblock, none, {ice, 10}},

    {"tundra_highland", {0, 40}, {47, sky}, {}, {}, {gravel, 2}, snow},
    {"tundra", {0, 40}, {2, 46}, {snowy_dirt, 1}, {dirt, 1}, {gravel, 2}},
    {"tundra_beach", {0, 40}, {-3, 1}, {gravel, 1}, {gravel, 2}, {gravel, 2}},
    {"tundra_ocean", {0, 40}, {-64, -4}, {sand, 1}, {sand, 3}, {gravel, 2}},

    {"taiga", {25, 70}, {4, sky}, {snowy_dirt, 1}, {dirt, 3}, {sand, 2}, snow},
    {"taiga_ocean", {25, 70}, {-60, 3}, {sand, 1}, {sand, 3}, {sand, 2}, snow},

    {"snowy_grassland", {20, 35}, {4, sky}, {snowy_dirt, 1}, {dirt, 1}, {sand, 2}, snow},
    {"snowy_grassland_ocean", {20, 35}, {-64, 3}, {sand, 1}, {sand, 3}, {sand, 2}, snow},

    {"grassland", {50, 35}, {6, sky}, {grass, 1}, {dirt, 1}, {sand, 2}},
    {"grassland_dunes", {50, 35}, {4, 5}, {sand, 1}, {sand, 2}, {sand, 2}},
    {"grassland_ocean", {50, 35}, {-64, 3}, {sand, 1}, {sand, 3}, {sand, 2}},

    {"coniferous_forest", {45, 70}, {6, sky}, {grass, 1}, {dirt, 3}, {sand, 2}},
    {"coniferous_forest_dunes", {45, 70}, {4, 5}, {sand, 1}, {sand, 3}, {sand, 2}},
    {"coniferous_forest_ocean", {45, 70}, {-64, 3}, {sand, 1}, {sand, 3}, {sand, 2}},

    {"deciduous_forest", {60, 68}, {1, sky}, {grass, 1}, {dirt, 3}, {sand, 2}},
    {"deciduous_forest_shore", {60, 68}, {-1, 0}, {dirt, 1}, {dirt, 3}, {sand, 2}},
    {"deciduous_forest_ocean", {60, 68}, {-64, -2}, {sand, 1}, {sand, 3}, {sand, 2}},

    {"desert", {92, 16}, {4, sky}, {sand, 1}, {sand, 1}, {sand, 2}, none, sandstone},
    {"desert_ocean", {92, 16}, {-64, 3}, {sand, 1}, {sand, 3}, {redsand, 2}, none, redsandstone},

    {"sandstone_desert", {60, 0}, {4, sky}, {sand, 1}, {sand, 1}, {sand, 2}, none, sandstone},
    {"sandstone_desert_ocean", {60, 0}, {-64, 3}, {sand, 1}, {sand, 3}, {sand, 2}, none, sandstone},

    {"cold_desert", {40, 0}, {4, sky}, {sand, 1}, {sand, 1}, {sand, 2}},

    {"savanna", {89, 42}, {1, sky}, {dry_grass, 1}, {dirt, 1}, {sand, 2}},
    {"savanna_ocean", {89, 42}, {-255, -2}, {sand, 1}, {sand, 3}, {sand, 2}},

    {"rainforest", {86, 65}, {1, sky}, {grass, 1}, {dirt, 3}, {sand, 2}},
    {"rainforest_ocean", {86, 65}, {-255, -2}, {sand, 1}, {sand, 3}, {sand, 2}},

    {"underground", {50, 50}, {bottom, -113}},
};

}  // namespace

// Flattens the nested rows into the registry's own fields. The fields are named here, so a swapped
// pair of layers would show at this point, unlike in the table.
void register_biomes(Game& game) {
  for (const BiomeRow& row : biome_rows) {
    game.generation.define_biome({
        .biome_name = row.name,
        .dust_node = row.dust,
        .biome_surface_node = row.top.node,
        .top_depth = row.top.depth,
        .filler_node = row.filler.node,
        .filler_depth = row.filler.depth,
        .stone_node = row.stone,
        .water_surface_node = row.water_surface.node,
        .water_surface_depth = row.water_surface.depth,
        .river_water_node = row.river_water,
        .riverbed_node = row.riverbed.node,
        .riverbed_depth = row.riverbed.depth,
        .lowest_y = row.heights.lowest,
        .highest_y = row.heights.highest,
        .heat_value = row.climate.heat,
        .humidity_value = row.climate.humidity,
    });
  }
}

}  // namespace terravox
