/*
 * Looks items up, moves them within a named list of slots, and turns whole inventories into bytes
 * and back. Each list method walks its slots with a running count of what is still to be placed,
 * found or taken, and stops once that is used up. Writing and reading mirror each other field by
 * field, so a change to one side needs the same change to the other.
 */
#include "platform/items/inventories/inventory.hpp"

#include <algorithm>
#include <cstdint>

#include "platform/items/item_table.hpp"
#include "support/records/bytes.hpp"

namespace terravox {
namespace {

/// Lists are found by name, one after another. The game gives an inventory a dozen at most.
constexpr std::uint64_t max_stored_lists = 256;

void write_pile(ByteWriter& writer, const ItemPile& pile) {
  writer.write_unsigned(pile.pile_count());
  if (pile.pile_is_empty()) return;

  // An empty slot is its zero count and nothing more; `read_pile` stops at the same zero.
  writer.write_text(pile.pile_item_name());
  writer.write_unsigned(pile.pile_wear());
  pile.metadata().write_to(writer);
}

int read_at_most(ByteReader& reader, int limit) {
  // The limit is applied while the number still has 64 bits. Narrowed first, a stored 4294967301
  // would turn into 5 instead of the limit.
  return static_cast<int>(std::min<std::uint64_t>(reader.read_unsigned(), limit));
}

ItemPile read_pile(ByteReader& reader, ItemTable& items) {
  const int count = read_at_most(reader, max_item_count);
  if (count == 0) return {};

  const std::string_view name = reader.read_text();
  require_sound_record(name.size() <= max_item_name_bytes, "an item name in it is too long");
  const ItemType& type = items.intern(name);
  ItemPile pile(type, count, read_at_most(reader, max_wear));
  // Read even if the pile turns out empty, so that the reader stands at the start of the next
  // slot.
  Metadata metadata = Metadata::read_from(reader);
  if (!pile.pile_is_empty()) pile.metadata() = std::move(metadata);
  return pile;
}

// The pointer leads into the vector, so adding or removing a list may leave it dangling.
auto* find_list(auto& lists, std::string_view name) {
  const auto found = std::ranges::find(lists, name, &InventoryList::name);
  return found == lists.end() ? nullptr : &*found;
}

}  // namespace

bool InventoryList::is_empty() const {
  return std::ranges::all_of(slots, &ItemPile::pile_is_empty);
}

bool InventoryList::has_room(const ItemPile& pile) const {
  // A pile of no items fits any list, even one without slots.
  int unplaced = pile.pile_count();
  for (const ItemPile& slot : slots) {
    if (unplaced <= 0) break;
    unplaced -= slot.room_for(pile);
  }
  return unplaced <= 0;
}

bool InventoryList::holds(const ItemPile& pile, MatchMetadata match) const {
  int missing = pile.pile_count();
  for (const ItemPile& slot : slots) {
    if (missing <= 0) break;
    const bool counts =
        slot.type() == pile.type() && (match == MatchMetadata::no || slot.metadata() == pile.metadata());
    if (counts) missing -= slot.pile_count();
  }
  return missing <= 0;
}

ItemPile InventoryList::insert(ItemPile pile) {
  // The first pass offers the pile only to occupied slots, the second only to empty ones. What a
  // slot gives back is carried on to the next.
  for (const bool into_empty_slots : {false, true}) {
    for (ItemPile& slot : slots) {
      if (pile.pile_is_empty()) return {};
      if (slot.pile_is_empty() == into_empty_slots) pile = slot.pile_add(std::move(pile));
    }
  }
  return pile;
}

ItemPile InventoryList::withdraw(const ItemPile& pile) {
  // The pile may be one of the slots, and change below.
  const ItemType* const type = pile.type();
  const int wanted = pile.pile_count();

  ItemPile removed;
  for (auto slot = slots.rbegin(); slot != slots.rend() && removed.pile_count() < wanted; ++slot) {
    if (slot->type() != type) continue;

    // With 4 and 3 items in two slots and 5 wanted, the last slot gives 3 and the first gives 2,
    // keeping 2. The first pile taken becomes the result, and later ones only add to its count.
    ItemPile taken = slot->pile_take(wanted - removed.pile_count());
    if (removed.pile_is_empty()) {
      removed = std::move(taken);
    } else {
      removed.pile_set_count(removed.pile_count() + taken.pile_count());
    }
  }
  return removed;
}

const InventoryList* Inventory::find(std::string_view list) const {
  return find_list(lists_, list);
}

InventoryList* Inventory::find(std::string_view list) {
  return find_list(lists_, list);
}

InventoryList& Inventory::set_list_size(std::string_view list, int size) {
  InventoryList* found = find(list);
  if (!found) found = &lists_.emplace_back(InventoryList{.name = std::string(list)});
  // A negative size would become a huge unsigned one. Size 0 keeps the list, with no slots.
  found->slots.resize(std::max(size, 0));
  return *found;
}

void Inventory::remove_list(std::string_view list) {
  const auto found = std::ranges::find(lists_, list, &InventoryList::name);
  if (found != lists_.end()) lists_.erase(found);
}

void Inventory::write_to(ByteWriter& writer) const {
  writer.write_unsigned(lists_.size());
  for (const InventoryList& list : lists_) {
    writer.write_text(list.name);
    writer.write_unsigned(list.slots.size());
    for (const ItemPile& slot : list.slots) write_pile(writer, slot);
  }
}

Inventory Inventory::read_from(ByteReader& reader, ItemTable& items) {
  Inventory inventory;
  for (auto lists = reader.read_count(max_stored_lists); lists > 0; --lists) {
    // Size 0 also clears a list whose name came earlier in the record, so the last of two equal
    // names wins.
    InventoryList& list = inventory.set_list_size(reader.read_text(), 0);
    for (auto slots = reader.read_count(); slots > 0; --slots) list.slots.push_back(read_pile(reader, items));
  }
  return inventory;
}

}  // namespace terravox
