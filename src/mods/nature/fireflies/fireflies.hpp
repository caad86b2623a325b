#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// Fireflies that glow in the dark and hide in bright light, the bug net that catches them and butterflies, and the
/// firefly in a bottle, a small lamp that lets its firefly go when clicked.
void define_fireflies(Game& game);

}  // namespace terravox
