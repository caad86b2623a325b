#pragma once

#include <string_view>
#include <vector>

#include "builtin/game.hpp"
#include "platform/items/piles/item_pile.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// Appends what the node's list holds to `drops`, in slot order.
void get_inventory_drops(Game& game, NodePos pos, std::string_view list, std::vector<ItemPile>& drops);

}  // namespace terravox
