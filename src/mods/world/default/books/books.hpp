#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// The blank and the written book, and their recipes. Using one opens an editor for its author, or for whoever holds a
/// blank one, and a reader for everyone else.
void define_books(Game& game);

}  // namespace terravox
