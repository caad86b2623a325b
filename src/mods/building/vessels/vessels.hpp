#pragma once

#include "builtin/game.hpp"

namespace terravox {

class DefaultMod;

/// The empty glass bottle that potions and other drinks come in, and the shelf that holds such vessels.
void define_vessels(Game& game, const DefaultMod& base);

}  // namespace terravox
