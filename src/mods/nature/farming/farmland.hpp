#pragma once

#include "builtin/game.hpp"

namespace terravox {

class Translator;

/// Dry and wet farmland, the straw block, the tilling records of the dirts and the action that wets and dries farmland.
void define_farmland(Game& game, const Translator& S);

}  // namespace terravox
