#pragma once

#include "builtin/game.hpp"

namespace terravox {

class DefaultMod;

/// Fills `grow_cactus`. Cacti grow on sand, and prick whoever stands against them.
void define_cactus_rules(Game& game, DefaultMod& base);

/// Fills `grow_sugarcane`. Sugar cane grows on dirt near water.
void define_sugarcane_growth(Game& game, DefaultMod& base);

}  // namespace terravox
