/*
 * Keeps inventories in a map by name, each with its handlers, the mod that was running when it was
 * made and an optional viewer. Handles are built from the name, while the platform gets direct
 * pointers to the stored inventories. Such a pointer must not be kept once its entry is dropped,
 * since the entry owns the inventory.
 */
#include "platform/items/inventories/detached_inventories.hpp"

namespace terravox {

DetachedInventories::DetachedInventories(Platform& platform) : platform_(platform) {}

InventoryHandle DetachedInventories::make_detached_inventory(std::string_view name, DetachedInventoryHandlers handlers,
                                                             std::string_view viewer) {
  std::string key(name);
  Entry entry{.handlers = std::make_shared<const DetachedInventoryHandlers>(std::move(handlers)),
              .origin_mod = platform_.mods.running_mod(),
              .viewer = std::string(viewer)};
  // Replacing an entry gives up only the map's share of the old handlers; a caller that entered
  // them still holds its own.
  entries_.insert_or_assign(key, std::move(entry));
  return {platform_, std::move(key)};
}

void DetachedInventories::drop_detached_inventory(std::string_view name) {
  erase_entry(entries_, name);
}

InventoryHandle DetachedInventories::find(std::string_view name) const {
  return entries_.contains(name) ? InventoryHandle(platform_, std::string(name)) : InventoryHandle{};
}

bool DetachedInventories::is_open_to(std::string_view name, std::string_view player_name) const {
  const Entry* entry = find_entry(entries_, name);
  return entry && (entry->viewer.empty() || entry->viewer == player_name);
}

Inventory* DetachedInventories::find_inventory(std::string_view name) {
  Entry* entry = find_entry(entries_, name);
  return entry ? &entry->inventory : nullptr;
}

std::shared_ptr<const DetachedInventoryHandlers> DetachedInventories::enter_handlers(std::string_view name) const {
  const Entry* entry = find_entry(entries_, name);
  // An unknown name leaves the running mod as it was.
  if (!entry) return nullptr;

  platform_.mods.set_running_mod(entry->origin_mod);
  return entry->handlers;
}

}  // namespace terravox
