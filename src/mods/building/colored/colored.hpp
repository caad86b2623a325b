#pragma once

#include "builtin/game.hpp"

namespace terravox {

class Beds;
class Dye;
class Xpanes;

/// Glass, hardened clay, wool, a bed and a glass pane in every dye colour, each dyed from the plain material, and
/// glass, wool and panes dyed again from any other colour.
void define_colored_blocks(Game& game, const Dye& dye, Beds& beds, Xpanes& panes);

}  // namespace terravox
