/*
 * Works out ground height, climate, biome, cliffs and cave limits for the columns of an area from
 * layered noise and the world seed. The survey runs in three passes over one grid, each reading
 * what the earlier ones wrote: heights first, then biomes, which cool with height, then a
 * comparison of each column with those beside it. Heights are fractions counted from the water
 * level until the first pass rounds them down to a node.
 */
#include "platform/mapgen/terrain/landscape.hpp"

#include <array>

#include "platform/mapgen/noise/noise_lattice.hpp"

namespace terravox {
namespace {

constexpr NoiseSpec continent_noise = uniform_noise(0.14, 1, 700, 7101, 5, 0.5);
constexpr NoiseSpec hill_country_noise = uniform_noise(0, 1, 350, 7102, 2, 0.5);
constexpr NoiseSpec hill_noise = uniform_noise(10, 20, 95, 7103, 3, 0.48);
constexpr NoiseSpec bump_noise = uniform_noise(0, 2.2, 48, 7104, 3, 0.45);
constexpr NoiseSpec mountain_range_noise = uniform_noise(0, 1, 650, 7105, 2, 0.4);
constexpr NoiseSpec ridge_noise = uniform_noise(0, 1, 200, 7106, 5, 0.5);
constexpr NoiseSpec river_noise = uniform_noise(0, 1, 800, 7107, 5, 0.45);
constexpr NoiseSpec heat_noise = uniform_noise(54, 74, 750, 7108, 5, 0.42);
constexpr NoiseSpec humidity_noise = uniform_noise(48, 66, 600, 7109, 5, 0.42);

// Until they are written to a column, heights count from the water level.

constexpr double tallest_mountain = 115;

/// In units of the river noise, whose zero line is the middle of a river.
constexpr double river_half_width = 0.012;
constexpr double narrowest_valley = 0.025;
constexpr double valley_width_per_node = 0.0028;
constexpr double river_depth = 3.5;

constexpr int highland_height = 45;
constexpr double cooling_per_node = 0.55;
/// Frays the line between two biomes.
constexpr double climate_scatter = 0.8;

constexpr int least_cliff_drop = 3;
constexpr int cave_roof_under_water = 4;

/// The section through a continent: deep sea, shelf, beach, lowland and upland.
double continent_height(double inland) {
  // Inland values against heights, joined by straight lines, so x must rise from point to point.
  // An inland value of 0.21 is halfway from 0.07 to 0.35 and gives 6.75; values past either end
  // keep that end's height.
  constexpr std::array<Vec2, 7> profile{
      {{-1.2, -44}, {-0.4, -24}, {-0.1, -5}, {0, 0.5}, {0.07, 4.5}, {0.35, 9}, {1.2, 22}}};

  if (inland <= profile.front().x) return profile.front().y;
  for (std::size_t index = 1; index < profile.size(); ++index) {
    const Vec2 from = profile[index - 1];
    const Vec2 to = profile[index];
    if (inland < to.x) return blend(from.y, to.y, (inland - from.x) / (to.x - from.x));
  }
  return profile.back().y;
}

/// Hills reach a little way out to sea, where they make islands and headlands.
double hill_height(double inland, double hill_country, double hills) {
  return smooth_step(-0.35, 0.2, inland) * smooth_step(-0.1, 0.45, hill_country) * hills;
}

/// Crests run along the zero lines of the ridge noise.
double mountain_height(double inland, double range, double ridges) {
  // Squaring makes the crest sharp and its flanks hollow: deep inside a range, a ridge value of 0
  // gives the full 115, one of 0.5 only 28.75, and 1 or more nothing.
  const double crest = std::max(1 - std::abs(ridges), 0.0);
  return smooth_step(-0.05, 0.35, inland) * smooth_step(0.05, 0.6, range) * crest * crest * tallest_mountain;
}

/// Rivers run at the water level, so the higher the land, the wider the valley that leads down to them.
double height_beside_river(double height, double distance) {
  if (distance < river_half_width) {
    const double across = distance / river_half_width;
    // The bed is a parabola, 3.5 deep in the middle and level with the water at the banks. The
    // minimum keeps a sea floor that is already deeper.
    return std::min(height, -river_depth * (1 - across * across));
  }
  // Sea floor has no valley, and a height below about -8.9 would make the width negative.
  if (height <= 0) return height;

  // Land 50 high gets a valley 0.165 wide. It starts from 0 at the bank, where it meets the river
  // bed without a step, reaches 37.5 halfway and the full 50 at the far edge.
  const double valley_width = narrowest_valley + height * valley_width_per_node;
  const double rest_of_slope = std::max(1 - (distance - river_half_width) / valley_width, 0.0);
  return height * (1 - rest_of_slope * rest_of_slope);
}

}  // namespace

Landscape::Landscape(const MapGeneratorParams& params)
    : water_level_(params.water_level),
      is_rugged_(params.mg_name != simple_generator),
      climate_seed_(feature_seed(params.seed, Feature::climate)),
      continents_(continent_noise, params.seed),
      hill_country_(hill_country_noise, params.seed),
      hills_(hill_noise, params.seed),
      bumps_(bump_noise, params.seed),
      mountain_ranges_(mountain_range_noise, params.seed),
      ridges_(ridge_noise, params.seed),
      rivers_(river_noise, params.seed),
      heat_(heat_noise, params.seed),
      humidity_(humidity_noise, params.seed) {}

ColumnGrid Landscape::survey(const NodeArea& area, const BiomeTable& biomes) const {
  // One more column on each side, since the last pass reads the ground beside the outermost
  // columns. These extra columns get a height but no biome, cliff or cave ceiling.
  const NodeArea with_neighbors = area.grown_by({1, 0, 1});
  ColumnGrid columns(with_neighbors);
  shape_ground(with_neighbors, columns);
  assign_biomes(area, biomes, columns);
  area.for_each_column([&](int x, int z) { compare_with_neighbors(x, z, columns); });
  return columns;
}

void Landscape::shape_ground(const NodeArea& area, ColumnGrid& columns) const {
  const PlaneLattice continents(continents_, area);
  const PlaneLattice hill_country(hill_country_, area);
  const PlaneLattice hills(hills_, area);
  const PlaneLattice bumps(bumps_, area);
  const PlaneLattice mountain_ranges(mountain_ranges_, area);
  const PlaneLattice ridges(ridges_, area);
  const PlaneLattice rivers(rivers_, area);

  area.for_each_column([&](int x, int z) {
    Column& column = columns.at(x, z);
    const double inland = continents.at(x, z);
    double height = continent_height(inland) + hill_height(inland, hill_country.at(x, z), hills.at(x, z));
    height += bumps.at(x, z);
    if (is_rugged_) {
      height += mountain_height(inland, mountain_ranges.at(x, z), ridges.at(x, z));
      const double river_distance = std::abs(rivers.at(x, z));
      // Must come before the height is lowered: inside a river the result is below 0, so the test
      // would then fail everywhere. Columns already under the sea do not count as river.
      column.is_river = river_distance < river_half_width && height >= 0;
      height = height_beside_river(height, river_distance);
    }
    column.ground_y = water_level_ + floor_to_int(height);
  });
}

void Landscape::assign_biomes(const NodeArea& area, const BiomeTable& biomes, ColumnGrid& columns) const {
  const PlaneLattice heat(heat_, area);
  const PlaneLattice humidity(humidity_, area);

  area.for_each_column([&](int x, int z) {
    Column& column = columns.at(x, z);
    // Drawn from the seed and the position alone, so neighbouring areas agree on it. Heat and
    // humidity shift by the same amount.
    const double scatter = blend(-climate_scatter, climate_scatter, random_at(climate_seed_, {x, 0, z}).fraction());
    // Ground 65 nodes above the water is 20 above the highland and loses 11 of heat; ground up to
    // 45 loses none.
    const double cooling = std::max(column.ground_y - water_level_ - highland_height, 0) * cooling_per_node;
    column.climate = {heat.at(x, z) - cooling + scatter, humidity.at(x, z) + scatter};
    column.biome = biomes.stratum_at(column.climate, column.ground_y).biome;
  });
}

void Landscape::compare_with_neighbors(int x, int z, ColumnGrid& columns) const {
  Column& column = columns.at(x, z);
  int lowest_ground = column.ground_y;
  for (const NodePos offset : horizontal_offsets) {
    lowest_ground = std::min(lowest_ground, columns.at(x + offset.x, z + offset.z).ground_y);
  }
  // Only drops count, so the top edge of a cliff is marked and the column at its foot is not.
  column.is_cliff = column.ground_y - lowest_ground >= least_cliff_drop;
  // If this column or one beside it lies below the water level, caves stop 4 nodes under the
  // lowest of them; elsewhere they may open at the surface.
  column.cave_ceiling = lowest_ground < water_level_ ? lowest_ground - cave_roof_under_water : column.ground_y;
}

}  // namespace terravox
