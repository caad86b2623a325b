#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/items/item_type.hpp"
#include "platform/mapgen/generation_defs.hpp"

namespace terravox {

class ItemTable;

/// A place in the biome table.
using BiomeIndex = std::uint16_t;

/// Both run from about 0 to 100.
struct Climate {
  double heat = 0;
  double humidity = 0;
};

/// One layer of a biome's ground: its node and how deep it goes.
struct GroundLayer {
  ContentId node = CONTENT_ID_AIR;
  int depth = 0;
};

/// A biome with its names resolved and its defaults filled in.
struct Biome {
  std::string name;
  Climate climate;
  ContentId stone;
  ContentId river_water;
  /// Air when there is none.
  ContentId dust;
  GroundLayer top;
  GroundLayer filler;
  GroundLayer riverbed;
  GroundLayer water_surface;
};

/// Answers which biome lies where: of those that cover the height, the one with the nearest climate.
/// Where none covers it, the ground is bare stone.
class BiomeTable {
 public:
  /// A biome, and the height down to which the answer stays the same.
  struct Stratum {
    BiomeIndex biome;
    int lowest_y;
  };

  BiomeTable(const std::vector<BiomeDef>& definitions, ItemTable& items);

  Stratum stratum_at(Climate climate, int y) const;

  const Biome& operator[](BiomeIndex index) const { return biomes_[index]; }
  std::size_t size() const { return biomes_.size(); }

  /// For each biome, whether the names allow it. No names allow all; a name that no biome bears allows none.
  std::vector<bool> select(const std::vector<std::string>& names) const;

 private:
  /// Heights within which no biome begins or ends.
  struct Band {
    int lowest_y;
    std::vector<BiomeIndex> biomes;
  };

  std::vector<Biome> biomes_;
  /// From the top down.
  std::vector<Band> bands_;
};

}  // namespace terravox
