#pragma once

#include <map>
#include <string>
#include <string_view>

#include "builtin/game.hpp"
#include "mods/creatures/villages/planning/site_plan.hpp"
#include "platform/mapgen/features/schematic.hpp"
#include "support/random.hpp"

namespace terravox {

/// The names that a building's schematic places otherwise: its ground takes the surface it stands on, and its
/// cobblestone becomes the drawn wall material or, in a building that takes none, a trader marker.
NameMap<std::string> building_replacements(const PlannedBuilding& building, std::string_view wall_material);

/// Stamps a village's buildings onto its prepared ground in the village's materials, then brings their furnaces,
/// chests and bookshelves to life. Chest loot with a man and a woman beside each chest follow on the next server
/// step, and a trader may appear by any building three seconds later.
class BuildingPlacer {
 public:
  /// Reads every building's schematic, so that a missing or broken one stops the game from loading.
  explicit BuildingPlacer(Game& game);
  /// Its delayed calls refer to it.
  BuildingPlacer(const BuildingPlacer&) = delete;
  BuildingPlacer& operator=(const BuildingPlacer&) = delete;

  void place(const SitePlan& plan, SeededRandom& random);

 private:
  void stamp_building(const PlannedBuilding& building, SeededRandom& random);
  void initialize_nodes(const PlannedBuilding& building, SeededRandom& random);
  void initialize_node(NodePos pos, SeededRandom& random);
  void people_beside_chest(NodePos chest_pos, SeededRandom& random);
  void spawn_at(Vec3 position, std::string_view type_name);

  Game& game_;
  /// By building name.
  std::map<std::string_view, Schematic> schematics_;
};

}  // namespace terravox
