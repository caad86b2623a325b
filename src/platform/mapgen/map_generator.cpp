#include "platform/mapgen/map_generator.hpp"

#include <utility>

#include "platform/game_hooks.hpp"
#include "platform/items/item_table.hpp"
#include "platform/mapgen/flat_world.hpp"
#include "support/numbers.hpp"

namespace terravox {

MapGenerator::MapGenerator(Platform& platform, std::uint64_t seed_for_new_world)
    : platform_(platform), params_(open_generator_params(platform.store, platform.settings, seed_for_new_world)) {}

MapGenerator::~MapGenerator() = default;

const MapGeneratorParams& MapGenerator::map_generator_params() const {
  return params_;
}

std::optional<std::string> MapGenerator::map_generator_setting(std::string_view key) const {
  if (key == "mg_name") return params_.mg_name;
  if (key == "chunksize") return std::to_string(params_.chunksize);
  if (key == "seed") return std::to_string(params_.seed);
  if (key == "water_level") return std::to_string(params_.water_level);
  return std::nullopt;
}

void MapGenerator::request_generation_notices() {
  entries_.reports_rooms = true;
}

const MapGeneratorOutput* MapGenerator::map_generator_output() const {
  return announced_output_;
}

std::optional<GenerationId> MapGenerator::add(BiomeDef biome) {
  entries_.biomes.push_back(std::move(biome));
  return next_id_++;
}

std::optional<GenerationId> MapGenerator::add(OreDef ore) {
  entries_.ores.push_back(std::move(ore));
  return next_id_++;
}

std::optional<GenerationId> MapGenerator::add(DecorationDef decoration) {
  entries_.decorations.push_back(std::move(decoration));
  return next_id_++;
}

void MapGenerator::clear_biomes() {
  entries_.biomes.clear();
}

void MapGenerator::clear_ores() {
  entries_.ores.clear();
}

void MapGenerator::clear_decorations() {
  entries_.decorations.clear();
}

Vec3 MapGenerator::find_spawn_position() {
  return {0, flat_ground_y + 0.5, 0};
}

NodeArea MapGenerator::chunk_containing(NodePos pos) const {
  // The grid is shifted so that the origin, where play starts, lies in the middle of a chunk.
  const int edge = params_.chunksize * block_edge;
  const int shift = params_.chunksize / 2 * block_edge;
  const auto chunk_start = [&](int coordinate) { return coordinate - floor_mod(coordinate + shift, edge); };

  const NodePos corner{chunk_start(pos.x), chunk_start(pos.y), chunk_start(pos.z)};
  return {corner, corner + NodePos{edge - 1, edge - 1, edge - 1}};
}

void MapGenerator::prefetch(const NodeArea&) {}

GeneratedChunk MapGenerator::generate(const NodeArea& chunk) {
  return generate_flat_chunk(chunk, platform_.item_table.content_id_of("mapgen_stone"));
}

void MapGenerator::announce(const NodeArea& chunk, const MapGeneratorOutput& output) {
  // A handler may have another chunk generated, whose announcement then runs inside this one.
  const MapGeneratorOutput* outer_output = std::exchange(announced_output_, &output);
  try {
    platform_.hooks.on_map_generated(chunk);
  } catch (...) {
    announced_output_ = outer_output;
    throw;
  }
  announced_output_ = outer_output;
}

}  // namespace terravox
