/*
 * Turns three tables into ore definitions: bands through the desert's rock, blobs of soil and
 * rock, and mineral deposits in stone. Each row type has its own ore_of overload, which adds the
 * values that its whole table shares, and register_ores feeds the rows to the registry table by
 * table. The bedrock floor is a single definition outside the tables, registered on its own.
 */
#include <array>
#include <string>
#include <vector>

#include "builtin/game/generation_registry.hpp"
#include "mods/world/default/mapgen/map_generation.hpp"

namespace terravox {
namespace {

// Writes a rarity as the edge of a cube of nodes: cubed(8) is 512 and cubed(16) is 4096, so a
// larger edge makes clusters rarer. An int holds the result for edges up to 1290.
constexpr int cubed(int edge) {
  return edge * edge * edge;
}

/// A stripe through the desert's rock.
struct Band {
  const char* node;
  const char* host;
  int lowest_y;
  int highest_y;
  double mean_y;
};

// The y range reaches 18 to each side of the mean: 24 gives 6 to 42, and 21 gives 3 to 39. Move
// the three numbers together. Red sandstone comes first, so it replaces only sandstone that was
// there before the second band adds more.
constexpr Band bands[] = {
    {"default:redsandstone", "default:sandstone", 6, 42, 24},
    {"default:sandstone", "default:stone", 3, 39, 21},
};

struct Blob {
  const char* node;
  // The vector allocates, which is why the table of blobs is const and not constexpr like the
  // other two.
  std::vector<std::string> hosts;
  int rarity;
  int lowest_y;
  int highest_y;
  // The only noise argument that differs between blobs. Sand and red sand share 2316.
  int seed;
};

const Blob blobs[] = {
    {"default:clay", {"default:sand"}, cubed(16), -15, 0, -316},
    {"default:sand", {"default:stone", "default:sandstone"}, cubed(16), -31, 4, 2316},
    {"default:redsand", {"default:stone", "default:redsandstone"}, cubed(16), -24, 6, 2316},
    {"default:dirt", {"default:stone", "default:sandstone"}, cubed(16), -31, world_limit, 17676},
    {"default:gravel", {"default:stone"}, cubed(16), -world_limit, world_limit, 766},
    {"default:marble", {"default:stone"}, cubed(16), -world_limit, world_limit, 765},
    {"default:granite", {"default:stone"}, cubed(15), -world_limit, world_limit, 764},
};

/// Clusters in plain stone.
struct Deposit {
  const char* node;
  int rarity;
  // Stays below the cube of the span in every row: 6 ores with span 3 have 27 places to go.
  int ore_count;
  int span;
  int lowest_y;
  int highest_y;
};

// Rows of one ore add up where their ranges overlap: between y 0 and 8 the first two coal rows
// both apply, so coal is denser there. The rarity 10000 is no cube; it lies between cubed(21),
// 9261, and cubed(22), 10648.
constexpr Deposit deposits[] = {
    {"default:stone_with_coal", cubed(8), 6, 3, 0, world_limit},
    {"default:stone_with_coal", cubed(8), 8, 3, -24, 8},
    {"default:stone_with_coal", cubed(24), 27, 6, -64, 0},
    {"default:stone_with_iron", cubed(9), 5, 3, -59, -10},
    {"default:stone_with_iron", cubed(12), 3, 2, -9, 0},
    {"default:stone_with_gold", cubed(13), 5, 3, -24, -18},
    {"default:stone_with_gold", cubed(15), 3, 2, -48, -24},
    {"default:stone_with_gold", cubed(13), 5, 3, -64, -48},
    {"default:stone_with_copper", cubed(9), 5, 3, -59, -10},
    {"default:stone_with_copper", cubed(12), 3, 2, -9, 0},
    {"default:stone_with_tin", cubed(10), 5, 3, -64, -15},
    {"default:stone_with_tin", cubed(13), 3, 2, -14, -5},
    {"default:stone_with_silver", cubed(12), 5, 3, -24, -18},
    {"default:stone_with_silver", cubed(14), 3, 2, -48, -24},
    {"default:stone_with_silver", cubed(12), 5, 3, -64, -48},
    {"default:stone_with_diamond", 10000, 4, 3, -59, -48},
    {"default:stone_with_diamond", cubed(17), 2, 2, -59, -48},
    {"default:stone_with_diamond", cubed(22), 8, 3, -55, -52},
    {"default:stone_with_bluestone", cubed(22), 5, 3, -59, -48},
    {"default:stone_with_bluestone", cubed(22), 10, 4, -59, -48},
    {"default:stone_with_emerald", cubed(22), 1, 2, -59, -30},
    {"default:stone_with_emerald", cubed(36), 3, 2, -59, -35},
    {"default:stone_with_lapis", cubed(22), 7, 4, -50, -46},
    {"default:stone_with_lapis", cubed(22), 5, 4, -59, -50},
    {"default:glowstone", cubed(36), 10, 5, -59, 0},
    {"default:quartz_ore", cubed(22), 5, 4, -59, -10},
};

// Both bands use the same noise apart from the mean, so they rise and fall together, 3 nodes
// apart.
OreDef ore_of(const Band& band) {
  return {
      .ore_kind = OreKind::layered_band,
      .ore_node = band.node,
      .host_nodes = {band.host},
      .cluster_rarity = 1,
      .lowest_y = band.lowest_y,
      .highest_y = band.highest_y,
      .noise_spec = uniform_noise(band.mean_y, 16, 128, 90122, 1),
      .layer_thickness = 2,
      .only_biomes = {"desert"},
  };
}

OreDef ore_of(const Blob& blob) {
  return {
      .ore_kind = OreKind::blob_shaped,
      .ore_node = blob.node,
      .host_nodes = blob.hosts,
      .cluster_rarity = blob.rarity,
      .cluster_span = 5,
      .lowest_y = blob.lowest_y,
      .highest_y = blob.highest_y,
      .noise_spec = uniform_noise(0.5, 0.2, 5, blob.seed, 1, 0),
      .noise_cutoff = 0,
  };
}

OreDef ore_of(const Deposit& deposit) {
  return {
      .ore_kind = OreKind::scattered,
      .ore_node = deposit.node,
      .host_nodes = {"default:stone"},
      .cluster_rarity = deposit.rarity,
      .cluster_ore_count = deposit.ore_count,
      .cluster_span = deposit.span,
      .lowest_y = deposit.lowest_y,
      .highest_y = deposit.highest_y,
  };
}

}  // namespace

void register_bedrock(Game& game) {
  // Liquids and air are hosts too, so caves and lakes leave no hole in the floor. One cluster
  // fills 5 of 2 * 2 * 2 = 8 places; the rarity of 1 packs clusters so densely that they overlap.
  game.generation.define_ore({
      .ore_kind = OreKind::scattered,
      .ore_node = "default:bedrock",
      .host_nodes = {"default:stone", "default:sand", "default:water_source", "default:lava_source", "air"},
      .cluster_rarity = 1,
      .cluster_ore_count = 5,
      .cluster_span = 2,
      .lowest_y = -66,
      .highest_y = -64,
  });
}

// The order is part of the result: no deposit lies inside a band or a blob.
void register_ores(Game& game) {
  for (const Band& band : bands) game.generation.define_ore(ore_of(band));
  for (const Blob& blob : blobs) game.generation.define_ore(ore_of(blob));
  for (const Deposit& deposit : deposits) game.generation.define_ore(ore_of(deposit));
}

}  // namespace terravox
