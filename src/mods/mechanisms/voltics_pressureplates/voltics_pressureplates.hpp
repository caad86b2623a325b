#pragma once

#include <string>
#include <vector>

#include "builtin/game.hpp"
#include "platform/items/crafting/recipe.hpp"
#include "platform/items/definitions/node_look.hpp"
#include "platform/items/definitions/sound_spec.hpp"
#include "support/ratings.hpp"

namespace terravox {

class Voltic;

/// A plate that powers the nodes below it and around it while something stands on it.
struct PressurePlateDef {
  /// The twins are this name followed by "_off" and "_on".
  std::string base_name;
  std::string title;
  std::vector<Tile> tiles;
  /// Makes one off plate.
  std::vector<RecipeRow> recipe;
  GroupRatings groups;
  NodeSoundSet sounds;
};

/// Registers the twins and the recipe. The plate looks for what stands on it at every tick of its node timer.
void register_pressure_plate(Game& game, Voltic& circuit, const PressurePlateDef& plate);

/// The wooden and the stone plate.
void define_pressure_plates(Game& game, Voltic& circuit);

}  // namespace terravox
