#pragma once

#include "builtin/game.hpp"

namespace terravox {

class Voltic;

/// The wall lever: each click flips it, and while its handle stands up it powers what it is fixed to.
void define_wall_lever(Game& game, Voltic& circuit);

}  // namespace terravox
