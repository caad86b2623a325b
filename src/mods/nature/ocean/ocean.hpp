#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// The sea plants and corals, and where the generator puts them.
void define_ocean(Game& game);

}  // namespace terravox
