#pragma once

#include "builtin/game.hpp"
#include "platform/objects/object_handle.hpp"
#include "support/node_pos.hpp"

namespace terravox {

/// Whether the object is a player who owns the node or may bypass protection. A node without an "owner" is everyone's.
bool can_interact_with_node(Game& game, ObjectHandle player, NodePos pos);

}  // namespace terravox
