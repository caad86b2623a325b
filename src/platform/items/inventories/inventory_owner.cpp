/*
 * Finds the handler in charge of an inventory and calls it for a player's move. Each public method
 * names one event by two member pointers, one into the node's type and one into the detached
 * handlers, and `with_handler` picks by location. A player's location matches neither branch, so
 * `ask` returns the full count and `tell` does nothing.
 */
#include "platform/items/inventories/inventory_owner.hpp"

#include <algorithm>

#include "platform/items/definitions/node_type_def.hpp"
#include "platform/items/inventories/detached_inventories.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

/// Hands `use` a call of the owner's handler for the event, when it has one.
void with_handler(Platform& platform, const InventoryLocation& location, auto node_slot, auto detached_slot,
                  const auto& event, const auto& use) {
  if (const auto* pos = std::get_if<NodePos>(&location)) {
    const NodeTypeDef* node = platform.map.read_node(*pos).definition();
    if (!node || !(node->*node_slot)) return;

    // Set before the handler runs, so that the platform takes the mod that defined the node as the
    // running one.
    platform.mods.set_running_mod(node->item.origin_mod);
    use([&] { return (node->*node_slot)(platform.game, *pos, event); });
  } else if (const auto* name = std::get_if<std::string>(&location)) {
    // This local lives until `use` returns, so what `enter_handlers` gave out is held for the
    // whole call.
    const auto handlers = platform.detached_inventories.enter_handlers(*name);
    if (!handlers || !(*handlers.*detached_slot)) return;

    use([&] { return (*handlers.*detached_slot)(InventoryHandle(platform, location), event); });
  }
}

int ask(Platform& platform, const InventoryLocation& location, auto node_slot, auto detached_slot, const auto& event,
        int count) {
  // Stands as the answer when there is no handler.
  int allowed = count;
  with_handler(platform, location, node_slot, detached_slot, event, [&](const auto& permit) { allowed = permit(); });
  // For 5 items, an answer of 12 counts as 5 and -1 as 0. The count must not be negative, as
  // `std::clamp` needs ordered bounds.
  return std::clamp(allowed, 0, count);
}

void tell(Platform& platform, const InventoryLocation& location, auto node_slot, auto detached_slot,
          const auto& event) {
  with_handler(platform, location, node_slot, detached_slot, event, [](const auto& notify) { notify(); });
}

using Detached = DetachedInventoryHandlers;

}  // namespace

// Both pointers must take the same event type, since `with_handler` passes the one event to
// whichever it picks.
int InventoryOwner::permit_move(const InventoryMove& move) const {
  return ask(platform_, location_, &NodeTypeDef::permit_inventory_move, &Detached::permit_detached_move, move,
             move.count);
}

int InventoryOwner::permit_put(const InventoryTransfer& put) const {
  return ask(platform_, location_, &NodeTypeDef::permit_inventory_put, &Detached::permit_detached_put, put,
             put.pile.pile_count());
}

int InventoryOwner::permit_take(const InventoryTransfer& take) const {
  return ask(platform_, location_, &NodeTypeDef::permit_inventory_take, &Detached::permit_detached_take, take,
             take.pile.pile_count());
}

void InventoryOwner::notify_move(const InventoryMove& move) const {
  tell(platform_, location_, &NodeTypeDef::handle_inventory_move, &Detached::handle_detached_move, move);
}

void InventoryOwner::notify_put(const InventoryTransfer& put) const {
  tell(platform_, location_, &NodeTypeDef::handle_inventory_put, &Detached::handle_detached_put, put);
}

void InventoryOwner::notify_take(const InventoryTransfer& take) const {
  tell(platform_, location_, &NodeTypeDef::handle_inventory_take, &Detached::handle_detached_take, take);
}

}  // namespace terravox
