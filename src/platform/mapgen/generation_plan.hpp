#pragma once

#include <vector>

#include "platform/mapgen/features/decorations.hpp"
#include "platform/mapgen/features/dungeons.hpp"
#include "platform/mapgen/features/ore.hpp"
#include "platform/mapgen/terrain/caves.hpp"
#include "platform/mapgen/terrain/ground_layers.hpp"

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
