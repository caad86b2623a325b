#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/items/inventories/inventory.hpp"
#include "platform/objects/object_id.hpp"
#include "platform/platform.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// Whose inventory: a player's, a node's, or the detached one of that name.
using InventoryLocation = std::variant<ObjectId, NodePos, std::string>;

/// A weak reference to a live inventory. Once that is gone it tests false, reads as empty and takes nothing.
/// Slots count from 0. Nothing here runs permit or notification handlers: those are for players' moves.
class InventoryHandle {
 public:
  InventoryHandle() = default;
  InventoryHandle(Platform& platform, InventoryLocation location);

  explicit operator bool() const;
  const InventoryLocation& location() const { return location_; }

  bool inv_has_list(std::string_view list) const;
  int inv_list_size(std::string_view list) const;
  bool inv_list_is_empty(std::string_view list) const;
  /// Copies, so they can be kept across handlers. A missing list or slot reads as empty.
  ItemPile inv_slot(std::string_view list, int index) const;
  std::vector<ItemPile> inv_list(std::string_view list) const;
  /// The list without the copy, for a loop that runs no handlers and resizes no list.
  std::span<const ItemPile> inv_list_view(std::string_view list) const;
  Inventory inv_export() const;
  bool inv_has_room(std::string_view list, const ItemPile& pile) const;
  bool inv_holds(std::string_view list, const ItemPile& pile, MatchMetadata match = MatchMetadata::no) const;

  /// Creates or resizes the list, keeping what fits; size 0 removes it.
  void inv_set_list_size(std::string_view list, int size) const;
  /// False when there is no such slot.
  bool inv_set_slot(std::string_view list, int index, ItemPile pile) const;
  /// An existing list keeps its size, and the slots beyond `piles` are emptied. A missing one is created.
  void inv_replace_list(std::string_view list, std::span<const ItemPile> piles = {}) const;
  /// Returns what did not fit.
  ItemPile inv_insert(std::string_view list, ItemPile pile) const;
  /// Returns what was removed.
  ItemPile inv_withdraw(std::string_view list, const ItemPile& pile) const;

 private:
  const Inventory* find_inventory() const;
  const InventoryList* find_list(std::string_view list) const;
  /// These also mark a node's block as changed.
  Inventory* edit_inventory() const;
  InventoryList* edit_list(std::string_view list) const;

  Platform* platform_ = nullptr;
  InventoryLocation location_;
};

}  // namespace terravox
