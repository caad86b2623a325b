#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/items/piles/item_pile.hpp"
#include "support/prefetch.hpp"

namespace terravox {

class ItemTable;

/// Whether two piles of one item must also carry the same fields to count as alike.
enum class MatchMetadata : bool { no, yes };

/// A named row of slots, counted from 0.
struct InventoryList {
  std::string name;
  std::vector<ItemPile> slots;

  bool is_empty() const;
  bool has_room(const ItemPile& pile) const;
  /// Whether the slots together hold the pile's count of its item.
  bool holds(const ItemPile& pile, MatchMetadata match = MatchMetadata::no) const;
  /// Tops up piles of the same item, then fills empty slots; returns what did not fit.
  ItemPile insert(ItemPile pile);
  /// Removes up to the pile's count of its item, from the last slot backwards, and returns what it removed.
  ItemPile withdraw(const ItemPile& pile);
  void prefetch_slots() const { prefetch_memory(slots.data(), slots.size() * sizeof(ItemPile)); }

  friend bool operator==(const InventoryList&, const InventoryList&) = default;
};

/// The lists of a node, a player or a detached inventory as a plain value. The live ones are reached by handle.
class Inventory {
 public:
  const InventoryList* find(std::string_view list) const;
  InventoryList* find(std::string_view list);
  /// Creates or resizes the list, keeping what fits.
  InventoryList& set_list_size(std::string_view list, int size);
  void remove_list(std::string_view list);

  /// In the order they were made.
  std::span<const InventoryList> lists() const { return lists_; }
  /// Asks for the lists' names and the places of their slots, which `find` reads.
  void prefetch() const { prefetch_memory(lists_.data(), lists_.size() * sizeof(InventoryList)); }

  void write_to(ByteWriter& writer) const;
  static Inventory read_from(ByteReader& reader, ItemTable& items);

  friend bool operator==(const Inventory&, const Inventory&) = default;

 private:
  std::vector<InventoryList> lists_;
};

}  // namespace terravox
