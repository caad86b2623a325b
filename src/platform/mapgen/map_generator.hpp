#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mapgen/generated_chunk.hpp"
#include "platform/mapgen/generation_defs.hpp"
#include "platform/mapgen/generator_params.hpp"
#include "platform/platform.hpp"

namespace terravox {

class ChunkWorkers;
struct GenerationPlan;

/// Numbers a biome, ore or decoration in the order of its definition.
using GenerationId = int;

/// Makes terrain from the seed: the same whatever the order in which chunks are asked for, and on whichever thread.
class MapGenerator {
 public:
  /// Reads the world's parameters, or stores those of a new world. Throws `StorageError` for an unknown "mg_name".
  MapGenerator(Platform& platform, std::uint64_t seed_for_new_world);
  ~MapGenerator();

  const MapGeneratorParams& map_generator_params() const;
  /// "mg_name", "chunksize", "seed" or "water_level".
  std::optional<std::string> map_generator_setting(std::string_view key) const;
  NoiseSource make_noise_source(const NoiseSpec& spec) const;

  void request_generation_notices();
  /// Null except while the map-generated handlers run.
  const MapGeneratorOutput* map_generator_output() const;

  /// Nothing when the entry is refused. Mods register through the core layer's `GenerationRegistry`.
  std::optional<GenerationId> add(BiomeDef biome);
  std::optional<GenerationId> add(OreDef ore);
  std::optional<GenerationId> add(DecorationDef decoration);
  void clear_biomes();
  void clear_ores();
  void clear_decorations();

  // For the platform itself.

  /// The feet of a new player, on dry land. It loads the blocks there.
  Vec3 find_spawn_position();

  NodeArea chunk_containing(NodePos pos) const;
  /// A hint that the chunk will be asked for soon, so that a worker can make it meanwhile.
  void prefetch(const NodeArea& chunk);
  /// Takes back one hint of the chunk.
  void withdraw_prefetch(const NodeArea& chunk);
  GeneratedChunk generate(const NodeArea& chunk);
  /// Once a step, on the step's thread: the room of the canvas that `generate` last painted on there leaves memory
  /// after a whole step in which it painted nothing, as a worker's does once the worker has nothing left to paint.
  void finish_step();
  /// Runs the map-generated handlers, once the chunk is in the map.
  void announce(const NodeArea& chunk, const MapGeneratorOutput& output);

 private:
  bool is_flat() const { return params_.mg_name == flat_generator; }
  /// The entries, for a change that outdates the plan.
  GenerationEntries& edit_entries();
  std::shared_ptr<const GenerationPlan> current_plan();

  Platform& platform_;
  MapGeneratorParams params_;
  GenerationEntries entries_;
  GenerationId next_id_ = 0;
  std::shared_ptr<const GenerationPlan> plan_;
  std::uint64_t planned_item_revision_ = 0;
  std::unique_ptr<ChunkWorkers> workers_;
  const MapGeneratorOutput* announced_output_ = nullptr;
  /// Whether `generate` painted a chunk itself since the last `finish_step`.
  bool has_painted_this_step_ = false;
};

}  // namespace terravox
