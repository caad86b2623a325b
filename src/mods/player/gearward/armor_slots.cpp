/*
 * Decides by item kind and group what counts as armor, and turns a list of piles into text and
 * back. Position is what links a pile to its slot, so both directions keep the order. Writing
 * gives a plain list, while reading also takes numbered fields.
 */
#include "mods/player/gearward/armor_slots.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "support/records/value_text.hpp"

namespace terravox {
namespace {

/// Stored text may list its slots, or give each its number, from 1.
std::string_view stored_item(const Value& table, std::size_t slot) {
  if (slot < table.items().size()) return table.items()[slot].text().value_or("");

  // Slots count from 0 here and from 1 in the text, so slot 0 looks for key 1.
  const Value::Key key = static_cast<std::int64_t>(slot + 1);
  const auto field = std::ranges::find(table.fields(), key, &ValueField::key);
  return field == table.fields().end() ? "" : field->value.text().value_or("");
}

}  // namespace

std::string armor_slot_picture(int slot) {
  constexpr std::array<std::string_view, armor_slot_count> pieces{"helmet", "chestplate", "leggings", "boots"};
  return fmt::format("formspec_cell.png^gearward_inv_{}.png", pieces.at(slot));
}

bool is_armor_for(const ItemPile& pile, std::string_view element_group) {
  // An item that is not registered has no definition and so is no armor, whatever its name.
  const ItemTypeDef* item = pile.pile_definition();
  return item && item->item_kind == ItemKind::tool && item->group_ratings.has(element_group);
}

bool is_armor(const ItemPile& pile) {
  return std::ranges::any_of(armor_element_groups, [&](std::string_view group) { return is_armor_for(pile, group); });
}

std::string serialize_inventory_list(std::span<const ItemPile> piles) {
  Value table = Value::list();
  // Empty piles are written too; skipping them would move later pieces to the wrong slots.
  for (const ItemPile& pile : piles) table.append(pile.pile_to_text());
  return serialize_value(table);
}

std::vector<ItemPile> deserialize_inventory_list(const ItemRegistry& items, std::string_view text) {
  const Value table = deserialize_value(text);
  std::vector<ItemPile> piles;
  piles.reserve(armor_slot_count);
  // Runs over the slots and not over the stored entries, so missing ones become empty piles and
  // extra ones are ignored.
  for (int slot = 0; slot < armor_slot_count; ++slot) piles.push_back(items.make_item_pile(stored_item(table, slot)));
  return piles;
}

}  // namespace terravox
