#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// White, red and violet butterflies that flutter in bright light and hide in the dark, and the generator scatters
/// near flowers.
void define_butterflies(Game& game);

}  // namespace terravox
