#pragma once

#include "builtin/game.hpp"

namespace terravox {

class DefaultMod;

/// The idle and the burning furnace, and their recipe.
void define_furnace(Game& game, const DefaultMod& base);

}  // namespace terravox
