#pragma once

#include "platform/items/inventories/inventory_events.hpp"
#include "platform/items/inventories/inventory_handle.hpp"

namespace terravox {

/// Whoever decides about players' moves in an inventory and hears of them: the node's type, or the handlers of a
/// detached inventory. A player's own inventory has nobody, and allows all.
///
/// Each call looks the handler up afresh, since the one before may have replaced the node or the inventory.
class InventoryOwner {
 public:
  InventoryOwner(Platform& platform, InventoryLocation location)
      : platform_(platform), location_(std::move(location)) {}

  /// Each gives the count allowed, from 0 to the count asked.
  int permit_move(const InventoryMove& move) const;
  int permit_put(const InventoryTransfer& put) const;
  int permit_take(const InventoryTransfer& take) const;

  void notify_move(const InventoryMove& move) const;
  void notify_put(const InventoryTransfer& put) const;
  void notify_take(const InventoryTransfer& take) const;

 private:
  Platform& platform_;
  InventoryLocation location_;
};

}  // namespace terravox
