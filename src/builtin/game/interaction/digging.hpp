#pragma once

#include <vector>

#include "builtin/game.hpp"
#include "platform/items/definitions/item_type_def.hpp"

namespace terravox {

/// Where the drops of a dig go, unless the digger is creative.
enum class DropDestination { world, inventory };

// What the members of `Operations` start as. Mods call those members.

/// Refuses undiggable and protected nodes, wears the tool, delivers the drops, removes the node and runs the handlers.
void core_dig_node(Game& game, NodePos pos, Node node, PlayerHandle digger);
void core_deliver_node_drops(Game& game, NodePos pos, const std::vector<ItemPile>& drops, PlayerHandle digger,
                             DropDestination destination);
void core_punch_node(Game& game, NodePos pos, Node node, PlayerHandle puncher, const AimTarget& aim);

/// Tells every dig handler that the node is gone. The digger may be absent.
void run_node_dig_handlers(Game& game, NodePos pos, Node old_node, PlayerHandle digger);

}  // namespace terravox
