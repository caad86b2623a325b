#pragma once

#include "builtin/game.hpp"

namespace terravox {

class Voltic;

/// Stone and wood buttons: fixed to the side of a solid node, a press powers what they are fixed to for one second.
void define_buttons(Game& game, Voltic& circuit);

}  // namespace terravox
