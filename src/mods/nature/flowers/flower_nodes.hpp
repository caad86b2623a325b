#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// The flowers and the two mushrooms, with the old names of the mushrooms.
void define_flower_nodes(Game& game);

}  // namespace terravox
