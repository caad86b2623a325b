#pragma once

#include <vector>

#include "platform/mapgen/caves.hpp"
#include "platform/mapgen/decorations.hpp"
#include "platform/mapgen/dungeons.hpp"
#include "platform/mapgen/ground_layers.hpp"
#include "platform/mapgen/ore.hpp"

namespace terravox {

/// All that a chunk depends on besides its position. It refers to nothing that changes, so threads can share it.
struct GenerationPlan {
  Sea sea;
  Landscape landscape;
  BiomeTable biomes;
  Caves caves;
  Dungeons dungeons;
  bool reports_rooms = false;

  std::vector<Ore> ores;
  std::vector<Decoration> decorations;
  /// Of all the decorations that occur in a biome, by `BiomeIndex`.
  std::vector<Reach> decoration_reach;
  /// By content id.
  std::vector<NodeTraits> traits;
};

/// Resolves every name as the item table stands now.
GenerationPlan compile_plan(const MapGeneratorParams& params, GenerationEntries entries, ItemTable& items);

}  // namespace terravox
