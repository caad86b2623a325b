/*
 * Sorts the registered items into the creative tabs and turns the result into a message and back.
 * The two message functions have to agree on their keys, since a flag or text that cannot be read
 * quietly becomes false or empty. Item names are the keys throughout, so a client can ask for an
 * item by the name it was listed under.
 */
#include "mods/player/inventory/creative/creative_catalog.hpp"

#include "mods/player/inventory/creative/creative_filters.hpp"
#include "platform/items/definitions/item_type_def.hpp"
#include "platform/items/item_table.hpp"

namespace terravox {
namespace {

Value write_titles(const ItemTitles& titles) {
  std::vector<ValueField> fields;
  for (const auto& [name, title] : titles) fields.push_back({name, title});
  return Value::table({}, std::move(fields));
}

// Skips entries whose key or value is not text. Adding at the end is just a hint: names that
// arrive out of order still land in their places.
ItemTitles read_titles(const Value& table) {
  ItemTitles titles;
  for (const auto& [key, value] : table.fields()) {
    const auto* name = std::get_if<std::string>(&key);
    if (const auto title = value.text(); name && title) titles.emplace_hint(titles.end(), *name, *title);
  }
  return titles;
}

}  // namespace

// Starts from nothing, so it can be called again once more items are registered, without keeping
// stale entries.
void CreativeCatalog::take_stock(const ItemTable& items) {
  inventory_cache = {};
  item_descriptions.clear();
  for (const ItemType* type : items.registered_types()) {
    const std::string& name = type->name;
    const std::string& title = type->item->item_title;
    if (title.empty() || is_hidden_from_creative(*type->item)) continue;

    item_descriptions.emplace_hint(item_descriptions.end(), name, title);
    for (std::size_t index = 0; index < creative_tabs.size(); ++index) {
      ItemTitles& listed = inventory_cache[index];
      // There is no stop at the first match, since one item may be listed on several tabs.
      if (tab_lists_item(creative_tabs[index].id, *type)) listed.emplace_hint(listed.end(), name, title);
    }
  }
}

Value CreativeCatalog::to_message() const {
  Value tabs = Value::record();
  for (const CreativeTab& tab : creative_tabs) {
    // The inv tab is left out because tab_lists_item puts nothing on it.
    if (tab.id != CreativeTabId::inv) tabs.set(std::string(tab.name), write_titles(items_of(tab.id)));
  }
  return Value::record({
      {"enabled", true},
      {"inventory_cache", std::move(tabs)},
      {"item_descriptions", write_titles(item_descriptions)},
      {"has_armor", has_armor},
      {"search_button", search_button},
      {"button_formspec", button_formspec.text()},
  });
}

CreativeCatalog CreativeCatalog::from_message(const Value& message) {
  CreativeCatalog catalog{
      .item_descriptions = read_titles(message["item_descriptions"]),
      .has_armor = message["has_armor"].flag().value_or(false),
      .search_button = message["search_button"].flag().value_or(false),
      .button_formspec = FormMarkup::from_text(std::string(message["button_formspec"].text().value_or(""))),
  };
  for (std::size_t index = 0; index < creative_tabs.size(); ++index) {
    catalog.inventory_cache[index] = read_titles(message["inventory_cache"][creative_tabs[index].name]);
  }
  return catalog;
}

}  // namespace terravox
