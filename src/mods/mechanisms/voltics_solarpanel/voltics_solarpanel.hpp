#pragma once

#include "builtin/game.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

class Voltic;

/// The solar panel: on a floor, wall or ceiling, it powers what it is mounted on and its neighbours while the light
/// where it is is bright enough.
void define_solar_panel(Game& game, Voltic& circuit);

/// Starts the ticks at which a panel at the position looks at its light. A panel does so from its construction on.
void start_panel_timer(Game& game, NodePos pos);

}  // namespace terravox
