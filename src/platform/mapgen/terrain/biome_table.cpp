/*
 * Resolves biome definitions into content ids and answers which biome lies at a climate and
 * height. The constructor cuts the heights into bands at each place where a biome begins or ends,
 * and lists the biomes of each band. A lookup then finds the band first and compares climates only
 * within it. The band's floor is returned too, so that a caller can fill downwards without asking
 * for every node.
 */
#include "platform/mapgen/terrain/biome_table.hpp"

#include <algorithm>
#include <limits>
#include <set>

#include "platform/items/item_table.hpp"
#include "platform/mapgen/node_names.hpp"

namespace terravox {
namespace {

// It comes before the definitions in the table, so the first definition has index 1.
constexpr BiomeIndex bare_biome = 0;

Biome resolve_biome(const BiomeDef& biome, ItemTable& items) {
  const auto node_or = [&](const std::string& name, ContentId fallback) {
    return name.empty() ? fallback : items.content_id_of(name);
  };
  const auto layer = [&](const std::string& name, int depth) {
    // A negative depth has to become 0, because `lay_column` subtracts the depth of the water
    // surface from that of the water: -2 would add two nodes of water.
    return name.empty() ? GroundLayer{} : GroundLayer{items.content_id_of(name), std::max(depth, 0)};
  };
  const ContentId river_water =
      registered_node(items, "mapgen_river_water_source").value_or(items.content_id_of("mapgen_water_source"));

  return {
      .name = biome.biome_name,
      .climate = {biome.heat_value, biome.humidity_value},
      .stone = node_or(biome.stone_node, items.content_id_of("mapgen_stone")),
      .river_water = node_or(biome.river_water_node, river_water),
      .dust = node_or(biome.dust_node, CONTENT_ID_AIR),
      .top = layer(biome.biome_surface_node, biome.top_depth),
      .filler = layer(biome.filler_node, biome.filler_depth),
      .riverbed = layer(biome.riverbed_node, biome.riverbed_depth),
      .water_surface = layer(biome.water_surface_node, biome.water_surface_depth),
  };
}

double squared_distance(Climate a, Climate b) {
  return (a.heat - b.heat) * (a.heat - b.heat) + (a.humidity - b.humidity) * (a.humidity - b.humidity);
}

}  // namespace

BiomeTable::BiomeTable(const std::vector<BiomeDef>& definitions, ItemTable& items) {
  biomes_.push_back(resolve_biome({}, items));
  // The lowest floor guarantees that `stratum_at` finds a band for any height. The descending
  // order lets it take the first floor that is not above the height.
  std::set<int, std::greater<>> band_floors{std::numeric_limits<int>::min()};
  for (const BiomeDef& biome : definitions) {
    biomes_.push_back(resolve_biome(biome, items));
    // A biome from 1 to 100 puts floors at 1 and 101. The cap keeps the addition from overflowing
    // when the highest height is the greatest int.
    band_floors.insert({biome.lowest_y, std::min(biome.highest_y, world_limit) + 1});
  }

  for (const int floor : band_floors) {
    Band& band = bands_.emplace_back(Band{floor, {}});
    BiomeIndex index = bare_biome;
    for (const BiomeDef& biome : definitions) {
      ++index;
      // Testing the floor is enough, since no biome begins or ends further up in the band.
      if (biome.lowest_y <= floor && floor <= biome.highest_y) band.biomes.push_back(index);
    }
  }
}

BiomeTable::Stratum BiomeTable::stratum_at(Climate climate, int y) const {
  const Band& band = *std::ranges::find_if(bands_, [y](const Band& candidate) { return candidate.lowest_y <= y; });

  BiomeIndex nearest = bare_biome;
  double least_distance = std::numeric_limits<double>::infinity();
  for (const BiomeIndex index : band.biomes) {
    const double distance = squared_distance(climate, biomes_[index].climate);
    // On a tie the biome defined first wins. A band without biomes leaves the bare one.
    if (distance < least_distance) {
      least_distance = distance;
      nearest = index;
    }
  }
  return {nearest, band.lowest_y};
}

std::vector<bool> BiomeTable::select(const std::vector<std::string>& names) const {
  std::vector<bool> allowed;
  for (const Biome& biome : biomes_) {
    // The entries line up with `BiomeIndex`, so the first one is for the bare biome.
    allowed.push_back(names.empty() || std::ranges::find(names, biome.name) != names.end());
  }
  return allowed;
}

}  // namespace terravox
