#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// A wooden can that destroys every dropped item that comes near its middle. It keeps nothing.
void define_trash_can(Game& game);

}  // namespace terravox
