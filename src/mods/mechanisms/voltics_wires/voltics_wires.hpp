#pragma once

#include "builtin/game.hpp"

namespace terravox {

class Voltic;

/// Bluestone wire, the circuit's conductor: a strip on the floor that joins the circuit nodes around it by itself,
/// along the ground and one node up or down, in an unpowered and a powered form of each shape.
void define_wires(Game& game, Voltic& circuit);

}  // namespace terravox
