#pragma once

#include "builtin/game.hpp"
#include "platform/map/node.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

// For a `handle_after_dig`: the digger also digs the node above or below if it is of the same kind. That dig runs the
// handler again, and so takes the rest of the column. Without a digger nothing happens.

void dig_up(Game& game, NodePos pos, Node dug, PlayerHandle digger);
void dig_down(Game& game, NodePos pos, Node dug, PlayerHandle digger);

}  // namespace terravox
