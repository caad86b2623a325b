#pragma once

#include "builtin/game.hpp"

namespace terravox {

class Voltic;

/// The lamp: a block that shines as brightly as anything can while it is powered.
void define_lamp(Game& game, Voltic& circuit);

}  // namespace terravox
