#pragma once

#include "builtin/game.hpp"

namespace terravox {

class MoveStoppers;
class Pistons;
class Voltic;

/// The retracted and extended pistons and the pushers of both kinds, and their recipes.
void define_piston_nodes(Game& game, Pistons& pistons, Voltic& circuit);

/// An extended piston and its pusher move only together, along the piston's axis.
void register_piston_stoppers(Game& game, MoveStoppers& stoppers);

}  // namespace terravox
