#pragma once

#include <optional>
#include <string>

#include "platform/items/inventories/inventory_handle.hpp"
#include "platform/players/outcome.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

/// One slot of a list in an inventory, as a player's drag names it.
struct SlotAddress {
  InventoryLocation inventory;
  std::string list;
  int index = 0;

  friend bool operator==(const SlotAddress&, const SlotAddress&) = default;
};

/// A player's drag: asks the permits, changes the slots, then notifies. It never makes or loses an item.
/// Without a count the whole pile moves. The caller has checked that the player may reach both lists.
Outcome move_items(Platform& platform, PlayerHandle player, const SlotAddress& from, const SlotAddress& to,
                   std::optional<int> count);

/// Crafts from the player's grid into "main" up to `times` times, stopping when a result would not fit.
Outcome craft_from_grid(Platform& platform, PlayerHandle player, int times);

/// Makes the player's "craftpreview" show what the grid would give.
void refresh_craft_preview(Platform& platform, PlayerHandle player);

}  // namespace terravox
