#pragma once

#include "builtin/game.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

class Voltic;

/// The note block: a click raises its pitch by a semitone, and power plays it once each time it comes.
void define_noteblock(Game& game, Voltic& circuit);

/// Plays the block's instrument, which the node below it chooses, or else the note of the pitch. A pitch outside
/// the scale of twelve is logged and stays silent.
void noteblock_play(Game& game, NodePos pos, int pitch);

}  // namespace terravox
