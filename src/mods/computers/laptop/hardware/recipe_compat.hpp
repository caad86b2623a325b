#pragma once

#include <string>

#include "builtin/game.hpp"

namespace terravox {

/// The ingredients of the computers' recipes by role. A role whose providing mod is missing names an item that does
/// not exist, so its recipes cannot be crafted.
struct RecipeCompat {
  std::string tin;
  std::string copper;
  std::string gold;
  std::string steel;
  std::string glass;
  std::string diamond;
  std::string silicon;
  std::string plastic;
  std::string ic;
  std::string energy_crystal_simple;
};

RecipeCompat recipe_compat(const Game& game);

}  // namespace terravox
