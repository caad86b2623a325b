/*
 * Turns the entries that mods registered into the plan from which chunks are built. The biome
 * table comes first, because ores and decorations are constructed against it, and the reach of
 * each biome is summed up once all decorations exist. The entries arrive by value, so the built-in
 * ones added here never reach the caller's list.
 */
#include "platform/mapgen/generation_plan.hpp"

#include "platform/items/item_table.hpp"
#include "platform/mapgen/terrain/simple_world.hpp"

namespace terravox {
namespace {

std::vector<Reach> reach_by_biome(const GenerationPlan& plan) {
  std::vector<Reach> reaches(plan.biomes.size());
  for (const Decoration& decoration : plan.decorations) {
    for (std::size_t biome = 0; biome < reaches.size(); ++biome) {
      if (decoration.occurs_in(static_cast<BiomeIndex>(biome))) reaches[biome].include(decoration.reach());
    }
  }
  return reaches;
}

}  // namespace

GenerationPlan compile_plan(const MapGeneratorParams& params, GenerationEntries entries, ItemTable& items) {
  if (params.mg_name == simple_generator) {
    // The simple world drops the biomes of mods but keeps their decorations, after its own plants.
    entries.biomes = simple_world_biomes(params.water_level);
    const std::vector<DecorationEntry> plants = simple_world_plants();
    entries.decorations.insert(entries.decorations.begin(), plants.begin(), plants.end());
  }

  GenerationPlan plan{
      .sea = {items.content_id_of("mapgen_water_source"), params.water_level},
      .landscape = Landscape(params),
      .biomes = BiomeTable(entries.biomes, items),
      .caves = Caves(params.seed, items),
      .dungeons = Dungeons(params.seed, items),
      .reports_rooms = entries.reports_rooms,
  };
  // Each ore is given its position in the list, 0 for the first, along with the seed, so
  // reordering entries changes what they are constructed with. Decorations below work alike.
  for (const OreDef& ore : entries.ores) {
    plan.ores.emplace_back(ore, params.seed, plan.ores.size(), plan.biomes, items);
  }
  for (const DecorationEntry& decoration : entries.decorations) {
    plan.decorations.emplace_back(decoration, params.seed, plan.decorations.size(), plan.biomes, items);
  }
  plan.decoration_reach = reach_by_biome(plan);

  // Last, since resolving a name may have given it its content id.
  plan.traits.assign(items.node_traits().begin(), items.node_traits().end());
  return plan;
}

}  // namespace terravox
