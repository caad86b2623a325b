#pragma once

#include <string>

#include "platform/items/piles/item_pile.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

/// A player puts a pile into a slot from another inventory, or takes it out to one.
struct InventoryTransfer {
  std::string list;
  int index = 0;
  /// What is asked for in a permit, and what was moved in a notification.
  ItemPile pile;
  PlayerHandle player;
};

/// A player drags items between two slots of one inventory.
struct InventoryMove {
  std::string from_list;
  int from_index = 0;
  std::string to_list;
  int to_index = 0;
  int count = 0;
  PlayerHandle player;
};

}  // namespace terravox
