#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// Lit dirt takes grass or snow from its surroundings, and loses it under cover.
void define_grass_spread(Game& game);

/// Cobble beside water grows mossy.
void define_moss_growth(Game& game);

}  // namespace terravox
