#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// The names that circuit nodes and items had in older worlds, each an alias of the node that took its place. Many
/// lead to devices that the game no longer has, and so to no definition: such a node stays where it is, unknown.
void define_circuit_aliases(Game& game);

}  // namespace terravox
