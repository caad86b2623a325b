#pragma once

#include "builtin/game.hpp"
#include "mods/world/default/default_mod.hpp"

namespace terravox {

/// A pickaxe, a shovel, an axe and a sword of each material, with their recipes.
void define_tools(Game& game, const TextColors& colors);

}  // namespace terravox
