#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// The screwdriver, which turns the pointed node about its axis with the use key and onto the next axis with the
/// place key, as far as the node's rotation answer allows.
void define_screwdriver(Game& game);

}  // namespace terravox
