#pragma once

#include "builtin/game.hpp"
#include "platform/map/node.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// Defines the falling-node entity, and settles the nodes around every node that is placed, dug or punched.
void define_falling_nodes(Game& game);

/// Makes any node fall. False for air and unloaded cells, and when no entity could be made.
bool start_node_fall(Game& game, NodePos pos);

/// Lets the nodes at and around a changed position fall or drop if they have lost their support, then those around
/// them, and so on. For whoever moves or removes nodes without a player's dig.
void settle_nodes_around(Game& game, NodePos pos);

/// True when the node began to fall, or an attached node at or beside the position was dropped.
bool settle_single_node(Game& game, NodePos pos);

/// Whether an attached node would be held there: by what it is mounted on, or else by the node below.
bool check_attached_node(const Game& game, NodePos pos, Node node);

/// Removes the node, and scatters what it yields without a tool.
void drop_attached_node(Game& game, NodePos pos);

}  // namespace terravox
