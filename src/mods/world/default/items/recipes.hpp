#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// How the base materials are crafted, smelted and burnt. Tools, fences, containers and the like bring their own.
void define_recipes(Game& game);

}  // namespace terravox
