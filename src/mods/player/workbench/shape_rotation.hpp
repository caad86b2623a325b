#pragma once

#include "builtin/game.hpp"
#include "platform/items/definitions/item_type_def.hpp"

namespace terravox {

/// The `handle_node_punch` of the carved shapes: with the sneak or the special key held, it tips the shape onto its
/// next axis.
void rotate_punched_shape(Game& game, NodePos pos, Node shape, PlayerHandle puncher, const AimTarget& aim);

}  // namespace terravox
