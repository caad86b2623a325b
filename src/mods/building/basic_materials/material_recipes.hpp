#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// How the materials are made, cooked and burnt.
void define_material_recipes(Game& game);

}  // namespace terravox
