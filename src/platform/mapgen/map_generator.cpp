/*
 * Keeps the entries of mods, compiles them into a plan when one is needed, and makes chunks from
 * it. A chunk comes from a worker if it was prefetched and is ready to collect, and is otherwise
 * built on the calling thread. Changing an entry drops the plan, and a new item revision outdates
 * it, so the next use compiles afresh. Flat worlds bypass both plan and workers.
 */
#include "platform/mapgen/map_generator.hpp"

#include <utility>

#include "platform/game_hooks.hpp"
#include "platform/items/item_table.hpp"
#include "platform/mapgen/canvas_room.hpp"
#include "platform/mapgen/chunk_builder.hpp"
#include "platform/mapgen/chunk_workers.hpp"
#include "platform/mapgen/generation_plan.hpp"
#include "platform/mapgen/spawn_search.hpp"
#include "platform/mapgen/terrain/flat_world.hpp"
#include "platform/server/log.hpp"
#include "support/errors.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

bool is_placeable(const OreDef& ore) {
  return !ore.ore_node.empty() && ore.cluster_rarity >= 1 && ore.cluster_span >= 1;
}

bool is_placeable(const DecorationDef& decoration) {
  const bool is_structure = decoration.deco_kind == DecorationKind::whole_structure;
  return decoration.cell_size >= 1 && (is_structure || !decoration.deco_nodes.empty());
}

}  // namespace

MapGenerator::MapGenerator(Platform& platform, std::uint64_t seed_for_new_world)
    : platform_(platform),
      params_(open_generator_params(platform.store, platform.settings, seed_for_new_world)),
      workers_(std::make_unique<ChunkWorkers>()) {}

// Defined here because the header only declares `ChunkWorkers`, and `unique_ptr` needs the
// complete type to delete it.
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

NoiseSource MapGenerator::make_noise_source(const NoiseSpec& spec) const {
  return {spec, params_.seed};
}

void MapGenerator::request_generation_notices() {
  edit_entries().reports_rooms = true;
}

const MapGeneratorOutput* MapGenerator::map_generator_output() const {
  return announced_output_;
}

// Biomes, ores and decorations share one counter, which clearing does not reset. A biome, a
// refused ore and a decoration added in turn get 0, nothing and 1, so an id is not an index into a
// list.
std::optional<GenerationId> MapGenerator::add(BiomeDef biome) {
  edit_entries().biomes.push_back(std::move(biome));
  return next_id_++;
}

std::optional<GenerationId> MapGenerator::add(OreDef ore) {
  if (!is_placeable(ore)) return std::nullopt;

  edit_entries().ores.push_back(std::move(ore));
  return next_id_++;
}

std::optional<GenerationId> MapGenerator::add(DecorationDef decoration) {
  if (!is_placeable(decoration)) return std::nullopt;

  // The schematic is read before `edit_entries` is called, so a file that cannot be read leaves
  // both the entries and the current plan untouched.
  Schematic schematic;
  if (decoration.deco_kind == DecorationKind::whole_structure) {
    try {
      schematic = read_schematic(decoration.deco_schematic);
    } catch (const ModError& error) {
      platform_.log.error("A decoration is left out: {}", error.what());
      return std::nullopt;
    }
  }
  edit_entries().decorations.push_back({std::move(decoration), std::move(schematic)});
  return next_id_++;
}

void MapGenerator::clear_biomes() {
  edit_entries().biomes.clear();
}

void MapGenerator::clear_ores() {
  edit_entries().ores.clear();
}

void MapGenerator::clear_decorations() {
  edit_entries().decorations.clear();
}

Vec3 MapGenerator::find_spawn_position() {
  if (is_flat()) return {0, flat_ground_y + 0.5, 0};
  return search_spawn_position(platform_, *current_plan());
}

NodeArea MapGenerator::chunk_containing(NodePos pos) const {
  // The grid is shifted so that the origin, where play starts, lies in the middle of a chunk.
  const int edge = params_.chunksize * block_edge;
  const int shift = params_.chunksize / 2 * block_edge;
  // With a chunksize of 5 the shift is 2 blocks, so the chunk around the origin starts 2 blocks
  // below zero and ends just before block 3. `floor_mod` keeps this right for negative
  // coordinates: a position 3 blocks below zero belongs to the chunk that starts at 7 below.
  const auto chunk_start = [&](int coordinate) { return coordinate - floor_mod(coordinate + shift, edge); };

  const NodePos corner{chunk_start(pos.x), chunk_start(pos.y), chunk_start(pos.z)};
  return {corner, corner + NodePos{edge - 1, edge - 1, edge - 1}};
}

void MapGenerator::prefetch(const NodeArea& chunk) {
  if (!is_flat()) workers_->order(current_plan(), chunk);
}

void MapGenerator::withdraw_prefetch(const NodeArea& chunk) {
  if (!is_flat()) workers_->withdraw(chunk);
}

GeneratedChunk MapGenerator::generate(const NodeArea& chunk) {
  if (is_flat()) return generate_flat_chunk(chunk, platform_.item_table.content_id_of("mapgen_stone"));

  const std::shared_ptr<const GenerationPlan> plan = current_plan();
  if (std::optional<GeneratedChunk> prefetched = workers_->collect(*plan, chunk)) return std::move(*prefetched);
  // Set only when the chunk is painted on this thread; a collected one used no canvas here.
  has_painted_this_step_ = true;
  return build_chunk(*plan, chunk);
}

void MapGenerator::finish_step() {
  // The exchange reads the flag and clears it for the next step at once. The room therefore
  // survives the step that painted, and goes at the end of the first one that did not.
  if (!std::exchange(has_painted_this_step_, false)) free_canvas_room();
}

// Only the address of the output is kept, so it must outlive the handlers. The outer pointer is
// put back on both ways out; otherwise a throwing handler would leave one that may dangle.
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

// Call this only when a change is certain, since it drops the plan even if nothing is edited.
// Whoever still shares the old plan keeps it alive.
GenerationEntries& MapGenerator::edit_entries() {
  plan_.reset();
  return entries_;
}

std::shared_ptr<const GenerationPlan> MapGenerator::current_plan() {
  ItemTable& items = platform_.item_table;
  if (!plan_ || planned_item_revision_ != items.revision()) {
    plan_ = std::make_shared<const GenerationPlan>(compile_plan(params_, entries_, items));
    // Read again after compiling, because resolving names can itself change the item table; a
    // revision taken beforehand could make the new plan look outdated at once.
    planned_item_revision_ = items.revision();
  }
  return plan_;
}

}  // namespace terravox
