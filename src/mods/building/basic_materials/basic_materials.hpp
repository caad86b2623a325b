#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// Intermediate materials for other mods' recipes (wire spools, strips, gears, brass, plastic, simple electronics,
/// oil products), with hanging chains, the brass block and the concrete block. Nothing here acts after load.
void define_basic_materials(Game& game);

}  // namespace terravox
