/*
 * Goes through a table of wild plants and replaces what digging each one gives with a yield table
 * of seed chances, the plant itself being the fallback.
 */
#include "builtin/game/items/item_registry.hpp"
#include "mods/nature/farming_addons/farming_addons.hpp"

namespace terravox {
namespace {

struct SeedChance {
  const char* seed;
  double rarity;
};

/// The plant gives the first seed whose chance comes up, and else itself.
struct WildPlant {
  const char* plant;
  std::vector<SeedChance> seeds;
};

const WildPlant wild_plants[] = {
    {"default:grass", {{"farming:seed_wheat", 5}, {"farming_addons:seed_carrot", 12}}},
    {"default:dry_grass", {{"farming_addons:seed_pumpkin", 6}}},
    {"default:junglegrass", {{"farming_addons:seed_potato", 6}}},
    {"default:dry_shrub", {{"farming_addons:seed_corn", 6}, {"farming_addons:seed_melon", 6}}},
};

// The order of the seeds matters, since the limit of one item ends the draw. Reading a rarity of n
// as one chance in n, grass gives wheat seed in 1/5 of cases, carrot seed in 4/5 × 1/12 = 1/15,
// and itself in the other 11/15.
YieldTable one_of(const WildPlant& wild) {
  YieldTable table{.yield_max_items = 1};
  for (const SeedChance& seed : wild.seeds) {
    table.yield_choices.push_back({.yield_items = {seed.seed}, .yield_rarity = seed.rarity});
  }
  // With no rarity this choice needs no luck, so a seed added after it would not be reached.
  table.yield_choices.push_back({.yield_items = {wild.plant}});
  return table;
}

}  // namespace

void define_wild_seed_drops(Game& game) {
  for (const WildPlant& wild : wild_plants) {
    game.items.amend_node(wild.plant, [&](NodeTypeDef& definition) { definition.dig_yield = one_of(wild); });
  }
}

}  // namespace terravox
