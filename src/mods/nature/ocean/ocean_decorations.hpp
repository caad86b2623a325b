#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// Sea grass in shallow water, seaweed and corals deeper down.
void define_ocean_decorations(Game& game);

}  // namespace terravox
