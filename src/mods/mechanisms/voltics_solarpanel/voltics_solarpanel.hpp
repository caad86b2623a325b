#pragma once

#include "builtin/game.hpp"

namespace terravox {

class Voltic;

/// The solar panel: on a floor, wall or ceiling, it powers what it is mounted on and its neighbours while the light
/// where it is is bright enough.
void define_solar_panel(Game& game, Voltic& circuit);

}  // namespace terravox
