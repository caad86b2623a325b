#pragma once

#include "builtin/game.hpp"

namespace terravox {

class Doors;

/// The doors of every wood and metal, and of glass.
void define_doors(Doors& doors);
/// The wooden and metal trapdoors.
void define_trapdoors(Doors& doors);
/// The wooden gates, which burn, and the ice gate.
void define_fence_gates(Game& game, Doors& doors);
/// The names under which older worlds stored doors and gates.
void define_old_door_names(Game& game);

}  // namespace terravox
