/*
 * Passes biomes, ores and decorations to the map generator and keeps a copy of each accepted
 * definition. The define methods share add_and_record, and the clear methods empty both sides, so
 * that the registry does not list what was cleared from the generator.
 */
#include "builtin/game/generation_registry.hpp"

namespace terravox {
namespace {

template <typename Definition>
std::optional<GenerationId> add_and_record(MapGenerator& generator,
                                           std::map<GenerationRegistry::Key, Definition>& registry,
                                           const Definition& definition, const std::string& name) {
  using Key = GenerationRegistry::Key;
  const std::optional<GenerationId> id = generator.add(definition);
  // A rejected definition leaves the registry as it was. One without a name that gets id 7 is
  // stored under 7; a repeated name replaces the earlier entry.
  if (id) registry.insert_or_assign(name.empty() ? Key(*id) : Key(name), definition);
  return id;
}

}  // namespace

std::optional<GenerationId> GenerationRegistry::define_biome(const BiomeDef& biome) {
  return add_and_record(generator_, biomes_, biome, biome.biome_name);
}

std::optional<GenerationId> GenerationRegistry::define_ore(const OreDef& ore) {
  return add_and_record(generator_, ores_, ore, ore.ore_name);
}

std::optional<GenerationId> GenerationRegistry::define_decoration(const DecorationDef& decoration) {
  return add_and_record(generator_, decorations_, decoration, decoration.deco_id);
}

void GenerationRegistry::clear_biomes() {
  biomes_.clear();
  generator_.clear_biomes();
}

void GenerationRegistry::clear_ores() {
  ores_.clear();
  generator_.clear_ores();
}

void GenerationRegistry::clear_decorations() {
  decorations_.clear();
  generator_.clear_decorations();
}

void GenerationRegistry::add_map_generator_init_handler(
    const std::function<void(const MapGeneratorParams&)>& handler) const {
  // The handler is not kept, so it sees the parameters as they are now.
  handler(generator_.map_generator_params());
}

}  // namespace terravox
