/*
 * Turns a carried node, with its level and metadata, into text and back. Writing builds a nested
 * record with the node under one key and its metadata under another. Reading first finds out which
 * form the text has, then rebuilds the node and its item piles through the item table.
 */
#include "builtin/game/entities/carried_node.hpp"

#include <utility>

#include "support/records/value_text.hpp"

namespace terravox {
namespace {

Value metadata_to_value(const ExportedMetadata& meta) {
  Value fields = Value::record();
  for (const Metadata::Field& field : meta.exported_fields) fields.set(field.key, field.text);

  Value lists = Value::record();
  for (const InventoryList& list : meta.exported_lists.lists()) {
    // Slots are written in order and without gaps, so a slot's place in the list is its index and
    // the list's length is its size.
    Value slots = Value::list();
    for (const ItemPile& pile : list.slots) slots.append(pile.pile_to_text());
    lists.set(list.name, std::move(slots));
  }
  return Value::record({{"exported_fields", fields}, {"exported_lists", lists}});
}

ExportedMetadata metadata_from_value(ItemTable& items, const Value& saved) {
  ExportedMetadata meta;
  for (const auto& [key, value] : saved["exported_fields"].fields()) {
    // A key that is not text is skipped, while a value that is not text becomes an empty one.
    if (const auto* name = std::get_if<std::string>(&key)) {
      meta.exported_fields.meta_put_text(*name, value.text().value_or(""));
    }
  }

  for (const auto& [key, value] : saved["exported_lists"].fields()) {
    const auto* name = std::get_if<std::string>(&key);
    if (!name || value.items().empty()) continue;

    // The list gets its full size before it is filled, so the iterator has exactly one slot for
    // each saved item.
    auto slot = meta.exported_lists.set_list_size(*name, static_cast<int>(value.items().size())).slots.begin();
    for (const Value& item : value.items()) *slot++ = items.make_item_pile(item.text().value_or(""));
  }
  return meta;
}

// Anything but an integer counts as 0, and only the low eight bits are kept: 256 becomes 0.
std::uint8_t byte_of(const Value& value) {
  return static_cast<std::uint8_t>(value.integer().value_or(0));
}

}  // namespace

std::string serialize_carried_node(const CarriedNode& carried) {
  const Value node = Value::record({
      {"name", carried.node.name()},
      {"param1", carried.node.param1},
      {"param2", carried.node.param2},
      {"level", carried.level},
  });
  return serialize_value(Value::record({{"node", node}, {"meta", metadata_to_value(carried.meta)}}));
}

std::optional<CarriedNode> deserialize_carried_node(ItemTable& items, std::string_view text) {
  const Value saved = deserialize_value(text);
  const Value& record = saved["node"].is_nothing() ? saved : saved["node"];
  // Text that does not deserialize is itself taken as the name. Such a node gets 0 for both params
  // and for its level.
  const std::string_view name = saved.is_nothing() ? text : record["name"].text().value_or("");
  if (name.empty()) return std::nullopt;

  return CarriedNode{
      .node = {items.make_node(name).type, byte_of(record["param1"]), byte_of(record["param2"])},
      .level = record["level"].integer().value_or(0),
      .meta = metadata_from_value(items, saved["meta"]),
  };
}

}  // namespace terravox
