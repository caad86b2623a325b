/*
 * Serves reads and writes on a live inventory by looking it up again from its location in every
 * call, so no pointer outlives a call. Reads go through `find_inventory` and `find_list`, writes
 * through `edit_inventory` and `edit_list`. A failed lookup comes back as null, which each method
 * turns into an empty result or no change.
 */
#include "platform/items/inventories/inventory_handle.hpp"

#include <algorithm>

#include "platform/items/inventories/detached_inventories.hpp"
#include "platform/map/map.hpp"
#include "platform/players/players.hpp"

namespace terravox {
namespace {

// The index is tested for being negative first, and `std::ssize` keeps the comparison signed. A
// null list has no slots, so callers can pass a lookup's result straight in.
bool has_slot(const InventoryList* list, int index) {
  return list && index >= 0 && index < std::ssize(list->slots);
}

}  // namespace

InventoryHandle::InventoryHandle(Platform& platform, InventoryLocation location)
    : platform_(&platform), location_(std::move(location)) {}

InventoryHandle::operator bool() const {
  // A node's inventory is made by the first write, so it is there for as long as its block.
  const auto* pos = std::get_if<NodePos>(&location_);
  return pos ? platform_->map.read_node_if_loaded(*pos).has_value() : find_inventory() != nullptr;
}

bool InventoryHandle::inv_has_list(std::string_view list) const {
  return find_list(list) != nullptr;
}

int InventoryHandle::inv_list_size(std::string_view list) const {
  const InventoryList* found = find_list(list);
  return found ? static_cast<int>(found->slots.size()) : 0;
}

bool InventoryHandle::inv_list_is_empty(std::string_view list) const {
  const InventoryList* found = find_list(list);
  return !found || found->is_empty();
}

ItemPile InventoryHandle::inv_slot(std::string_view list, int index) const {
  const InventoryList* found = find_list(list);
  return has_slot(found, index) ? found->slots[index] : ItemPile{};
}

std::vector<ItemPile> InventoryHandle::inv_list(std::string_view list) const {
  const InventoryList* found = find_list(list);
  return found ? found->slots : std::vector<ItemPile>{};
}

std::span<const ItemPile> InventoryHandle::inv_list_view(std::string_view list) const {
  const InventoryList* found = find_list(list);
  return found ? found->slots : std::span<const ItemPile>{};
}

Inventory InventoryHandle::inv_export() const {
  const Inventory* inventory = find_inventory();
  return inventory ? *inventory : Inventory{};
}

bool InventoryHandle::inv_has_room(std::string_view list, const ItemPile& pile) const {
  const InventoryList* found = find_list(list);
  return found && found->has_room(pile);
}

bool InventoryHandle::inv_holds(std::string_view list, const ItemPile& pile, MatchMetadata match) const {
  const InventoryList* found = find_list(list);
  return found && found->holds(pile, match);
}

void InventoryHandle::inv_set_list_size(std::string_view list, int size) const {
  if (size <= 0) {
    // The list is looked for by reading first, so removing one that is not there never asks a node
    // for its inventory to edit. Once it is found, the edit pointer is used without a null test.
    if (inv_has_list(list)) edit_inventory()->remove_list(list);
  } else if (Inventory* inventory = edit_inventory()) {
    inventory->set_list_size(list, size);
  }
}

bool InventoryHandle::inv_set_slot(std::string_view list, int index, ItemPile pile) const {
  InventoryList* found = edit_list(list);
  if (!has_slot(found, index)) return false;

  found->slots[index] = std::move(pile);
  return true;
}

void InventoryHandle::inv_replace_list(std::string_view list, std::span<const ItemPile> piles) const {
  // With no piles and no such list this asks for size 0, which creates nothing, and the null test
  // below ends the call.
  if (!inv_has_list(list)) inv_set_list_size(list, static_cast<int>(piles.size()));
  InventoryList* found = edit_list(list);
  if (!found) return;

  for (std::size_t index = 0; index < found->slots.size(); ++index) {
    // A list of 4 given 2 piles takes them in slots 0 and 1 and empties 2 and 3. Given 6 piles, it
    // ignores the last two.
    found->slots[index] = index < piles.size() ? piles[index] : ItemPile{};
  }
}

ItemPile InventoryHandle::inv_insert(std::string_view list, ItemPile pile) const {
  InventoryList* found = edit_list(list);
  // Only the chosen branch runs, so without a list the pile has not been moved from and goes back
  // whole.
  return found ? found->insert(std::move(pile)) : pile;
}

ItemPile InventoryHandle::inv_withdraw(std::string_view list, const ItemPile& pile) const {
  InventoryList* found = edit_list(list);
  return found ? found->withdraw(pile) : ItemPile{};
}

const Inventory* InventoryHandle::find_inventory() const {
  const auto* pos = std::get_if<NodePos>(&location_);
  // A default handle holds an `ObjectId`, the first alternative, and so takes the second branch,
  // where `edit_inventory` tests for the missing platform. Nodes have a lookup of their own, so
  // that reading does not count as a change.
  return pos ? platform_->map.find_inventory(*pos) : edit_inventory();
}

Inventory* InventoryHandle::edit_inventory() const {
  if (!platform_) return nullptr;
  if (const auto* pos = std::get_if<NodePos>(&location_)) return platform_->map.edit_inventory(*pos);
  if (const auto* player = std::get_if<ObjectId>(&location_)) return platform_->players.find_inventory(*player);
  // The tests above leave only the name of a detached inventory.
  return platform_->detached_inventories.find_inventory(std::get<std::string>(location_));
}

const InventoryList* InventoryHandle::find_list(std::string_view list) const {
  const Inventory* inventory = find_inventory();
  return inventory ? inventory->find(list) : nullptr;
}

InventoryList* InventoryHandle::edit_list(std::string_view list) const {
  // Reading comes first, so a write to a missing list leaves a node's block unmarked.
  return inv_has_list(list) ? edit_inventory()->find(list) : nullptr;
}

}  // namespace terravox
