#pragma once

#include <optional>
#include <string_view>

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/nature/farming/plant_def.hpp"
#include "support/name_map.hpp"

namespace terravox {

class DefaultMod;

/// Crops that grow on farmland, the hoes that make it, and wheat with its products.
class Farming {
 public:
  Farming(Game& game, const DefaultMod& base);
  Farming(const Farming&) = delete;
  Farming& operator=(const Farming&) = delete;

  /// Registers a seed node, a harvest item and the stages of a plant "mod:plant", with any mod's prefix.
  /// Nothing without `steps`.
  std::optional<PlantNames> register_plant(std::string_view name, PlantDef definition);

  /// By the plant's own name; a later plant of the same name takes its place.
  const NameMap<PlantDef>& registered_plants() const { return registered_plants_; }

  /// The translator of all three crop mods, whose texts share the domain "farming".
  const Translator& S;

 private:
  void define_wheat();

  Game& game_;
  NameMap<PlantDef> registered_plants_;
};

}  // namespace terravox
