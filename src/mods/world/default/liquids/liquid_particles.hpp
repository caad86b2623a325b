#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// Liquids drip through thin ceilings and lava sparks, unless the setting "enable_liquid_particles" is off.
void define_liquid_particles(Game& game);

}  // namespace terravox
