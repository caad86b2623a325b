#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/items/inventories/inventory_events.hpp"
#include "platform/items/inventories/inventory_handle.hpp"
#include "platform/server/mod_roster.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// A permit gives the count allowed, and an absent one allows all. The others run after a player's change.
struct DetachedInventoryHandlers {
  std::function<int(InventoryHandle, const InventoryMove&)> permit_detached_move;
  std::function<int(InventoryHandle, const InventoryTransfer&)> permit_detached_put;
  std::function<int(InventoryHandle, const InventoryTransfer&)> permit_detached_take;
  std::function<void(InventoryHandle, const InventoryMove&)> handle_detached_move;
  std::function<void(InventoryHandle, const InventoryTransfer&)> handle_detached_put;
  std::function<void(InventoryHandle, const InventoryTransfer&)> handle_detached_take;
};

/// Named inventories that belong to no node or player, and are not saved.
class DetachedInventories {
 public:
  explicit DetachedInventories(Platform& platform);

  /// A new, empty inventory in place of any of that name, also from inside that one's handlers.
  /// With a viewer it is for that player alone.
  InventoryHandle make_detached_inventory(std::string_view name, DetachedInventoryHandlers handlers = {},
                                          std::string_view viewer = {});
  void drop_detached_inventory(std::string_view name);

  /// Tests false when there is none.
  InventoryHandle find(std::string_view name) const;
  bool is_open_to(std::string_view name, std::string_view player_name) const;

  // For the platform itself. Both are null when there is no such inventory.

  Inventory* find_inventory(std::string_view name);
  /// Makes the mod that made the inventory the running one. Holding its handlers keeps them alive while they run.
  std::shared_ptr<const DetachedInventoryHandlers> enter_handlers(std::string_view name) const;

 private:
  struct Entry {
    Inventory inventory;
    std::shared_ptr<const DetachedInventoryHandlers> handlers;
    ModName origin_mod;
    std::string viewer;
  };

  Platform& platform_;
  NameMap<Entry> entries_;
};

}  // namespace terravox
