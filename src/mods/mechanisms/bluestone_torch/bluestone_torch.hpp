#pragma once

#include "builtin/game.hpp"

namespace terravox {

class Voltic;

/// The signal torch, on a floor, a wall or a ceiling: it powers its neighbours for as long as it stands.
void define_signal_torch(Game& game, Voltic& circuit);

}  // namespace terravox
