#pragma once

#include <vector>

#include "platform/mapgen/generator_params.hpp"
#include "platform/mapgen/noise/noise.hpp"
#include "platform/mapgen/terrain/biome_table.hpp"
#include "support/geometry/node_area.hpp"

namespace terravox {

/// What the landscape is like at one x and z.
struct Column {
  /// The highest node of ground, before caves are cut.
  int ground_y = 0;
  /// The highest node that a cave may take. It keeps caves away from seas and rivers.
  int cave_ceiling = 0;
  Climate climate;
  /// The one at the ground.
  BiomeIndex biome = 0;
  bool is_river = false;
  /// Too steep to hold soil.
  bool is_cliff = false;
};

/// The columns of an area, whose heights do not matter.
class ColumnGrid {
 public:
  explicit ColumnGrid(const NodeArea& area)
      : origin_(area.min), row_length_(area.extent().x), columns_(row_length_ * area.extent().z) {}

  std::size_t size() const { return columns_.size(); }
  std::size_t index(int x, int z) const { return (z - origin_.z) * row_length_ + (x - origin_.x); }
  Column& at(int x, int z) { return columns_[index(x, z)]; }
  const Column& at(int x, int z) const { return columns_[index(x, z)]; }

 private:
  NodePos origin_;
  std::size_t row_length_;
  std::vector<Column> columns_;
};

/// The shape and the climate of a world's surface. The simple generator has neither mountains nor rivers.
class Landscape {
 public:
  explicit Landscape(const MapGeneratorParams& params);

  /// A column comes out the same whichever area it is surveyed with.
  ColumnGrid survey(const NodeArea& area, const BiomeTable& biomes) const;

 private:
  void shape_ground(const NodeArea& area, ColumnGrid& columns) const;
  void assign_biomes(const NodeArea& area, const BiomeTable& biomes, ColumnGrid& columns) const;
  void compare_with_neighbors(int x, int z, ColumnGrid& columns) const;

  int water_level_;
  bool is_rugged_;
  std::uint64_t climate_seed_;

  NoiseSource continents_;
  NoiseSource hill_country_;
  NoiseSource hills_;
  NoiseSource bumps_;
  NoiseSource mountain_ranges_;
  NoiseSource ridges_;
  NoiseSource rivers_;
  NoiseSource heat_;
  NoiseSource humidity_;
};

}  // namespace terravox
