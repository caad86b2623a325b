#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// A sponge that, placed by a player, dries the cube around it and holds the liquid back while it is there; it turns
/// wet when it took up much. Wet sponges lie on sandy sea floors and cook dry again.
void define_sponge(Game& game);

}  // namespace terravox
