#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "platform/objects/object_handle.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// The node metadata field that names the player who owns a node.
inline constexpr std::string_view owner_key = "owner";

/// Whether the object is a player who owns the node or may bypass protection. A node without an "owner" is everyone's.
bool can_interact_with_node(Game& game, ObjectHandle player, NodePos pos);

}  // namespace terravox
