#pragma once

#include "builtin/game.hpp"

namespace terravox {

class DefaultMod;

/// A shelf for vessels only, which counts its potions and bottles in its hover text and cannot be dug while it holds
/// anything.
void define_potion_shelf(Game& game, const DefaultMod& base);

}  // namespace terravox
