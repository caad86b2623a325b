#include "mods/nature/ocean/ocean_decorations.hpp"

#include <fmt/format.h>

#include "builtin/game/generation_registry.hpp"
#include "mods/nature/ocean/corals.hpp"
#include "mods/nature/ocean/sea_plants.hpp"

namespace terravox {
namespace {

constexpr int sea_cell = 16;
/// Every generated seaweed is three nodes tall, whatever the depth.
constexpr std::uint8_t generated_seaweed_param2 = 3 * seaweed_height_unit;

struct OceanBed {
  double noise_offset;
  double noise_scale;
  double noise_persistence;
  int highest_y;
};

constexpr OceanBed seagrass_bed{0.05, 0.09, 0.6, -1};
constexpr OceanBed seaweed_bed{0.04, 0.09, 0.6, -4};
constexpr OceanBed coral_reef{0.05, 0.3, 0.7, -5};
constexpr int coral_seed = 7434;

/// Into the water, even where the cell already holds some.
DecorationDef on_sea_floor(std::string deco_id, std::vector<std::string> nodes, const OceanBed& bed, int seed) {
  return {
      .deco_id = std::move(deco_id),
      .placed_on_nodes = {"default:sand"},
      .cell_size = sea_cell,
      .noise_spec = uniform_noise(bed.noise_offset, bed.noise_scale, 100, seed, 3, bed.noise_persistence),
      .highest_y = bed.highest_y,
      .deco_nodes = std::move(nodes),
      .placement_flags = {.overwrite_existing = true},
  };
}

/// It takes the place of the top sand node itself, and draws its plant in the water above.
DecorationDef sea_plant(const SeaPlant& plant) {
  const std::string name = fmt::format("ocean:{}", plant.name);
  const bool is_seaweed = plant.kind == SeaPlantKind::seaweed;
  DecorationDef decoration = on_sea_floor(name, {name}, is_seaweed ? seaweed_bed : seagrass_bed, plant.wild_seed);
  decoration.deco_param2 = is_seaweed ? generated_seaweed_param2 : seagrass_param2;
  decoration.vertical_offset = -1;
  return decoration;
}

/// One of the corals, in the cell above the sand, where it shows as its living block with the coral on it.
DecorationDef coral_reefs() {
  std::vector<std::string> corals;
  for (const CoralSpecies& species : coral_species) corals.push_back(fmt::format("ocean:coral_{}", species.species));
  return on_sea_floor("ocean:corals", std::move(corals), coral_reef, coral_seed);
}

}  // namespace

void define_ocean_decorations(Game& game) {
  for (const SeaPlant& plant : sea_plants) game.generation.define_decoration(sea_plant(plant));
  game.generation.define_decoration(coral_reefs());
}

}  // namespace terravox
