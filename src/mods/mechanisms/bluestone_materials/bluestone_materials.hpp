#pragma once

#include "builtin/game.hpp"

namespace terravox {

class Voltic;

/// The bluestone block, which powers its neighbours for as long as it stands, and the glue that makes pistons
/// sticky.
void define_bluestone_materials(Game& game, Voltic& circuit);

}  // namespace terravox
