#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/mapgen/map_generator.hpp"

namespace terravox {

/// Where mods register biomes, ores and decorations. It remembers those that the generator accepted.
class GenerationRegistry {
 public:
  /// An entry's name, or for one without a name its id.
  using Key = std::variant<GenerationId, std::string>;

  explicit GenerationRegistry(MapGenerator& generator) : generator_(generator) {}

  std::optional<GenerationId> define_biome(const BiomeDef& biome);
  std::optional<GenerationId> define_ore(const OreDef& ore);
  std::optional<GenerationId> define_decoration(const DecorationDef& decoration);

  void clear_biomes();
  void clear_ores();
  void clear_decorations();

  const std::map<Key, BiomeDef>& biome_registry() const { return biomes_; }
  const std::map<Key, OreDef>& ore_registry() const { return ores_; }
  const std::map<Key, DecorationDef>& decoration_registry() const { return decorations_; }

  /// Calls the handler at once.
  void add_map_generator_init_handler(const std::function<void(const MapGeneratorParams&)>& handler) const;

 private:
  MapGenerator& generator_;
  std::map<Key, BiomeDef> biomes_;
  std::map<Key, OreDef> ores_;
  std::map<Key, DecorationDef> decorations_;
};

}  // namespace terravox
