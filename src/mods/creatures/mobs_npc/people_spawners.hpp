#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// The marker nodes of the village buildings bring a man and a woman, or a trader, wherever none of them is near, and
/// then turn into the plain node that they look like.
void define_people_spawners(Game& game);

}  // namespace terravox
