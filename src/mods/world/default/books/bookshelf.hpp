#pragma once

#include "builtin/game.hpp"

namespace terravox {

class DefaultMod;

/// A container for books only, which counts them in its hover text and cannot be dug while it holds any.
void define_bookshelf(Game& game, const DefaultMod& base);

}  // namespace terravox
