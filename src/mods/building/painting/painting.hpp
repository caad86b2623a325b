#pragma once

#include "builtin/game.hpp"

namespace terravox {

class Dye;

/// Framed pictures that hang only on walls: a blank one, and one for each dye that colours a blank one.
void define_paintings(Game& game, const Dye& dye);

}  // namespace terravox
