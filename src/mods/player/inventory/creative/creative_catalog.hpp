#pragma once

#include <array>
#include <string>
#include <string_view>

#include "mods/player/inventory/creative/creative_tabs.hpp"
#include "platform/forms/form_markup.hpp"
#include "support/name_map.hpp"
#include "support/records/value.hpp"

namespace terravox {

class ItemTable;

inline constexpr std::string_view creative_data_channel = "inventory:creative_data";
/// A client asks for one of an item by sending its name.
inline constexpr std::string_view creative_give_channel = "inventory:creative_giveme";

/// Titles by item name.
using ItemTitles = NameMap<std::string>;

/// What the creative pages have in common for all players, and what a client is sent to build them from.
struct CreativeCatalog {
  /// Each tab's items, in the order of `creative_tabs`.
  std::array<ItemTitles, creative_tabs.size()> inventory_cache;
  /// Every creative item.
  ItemTitles item_descriptions;
  bool has_armor = false;
  bool search_button = false;
  FormMarkup button_formspec;

  const ItemTitles& items_of(CreativeTabId tab) const { return inventory_cache[static_cast<std::size_t>(tab)]; }

  /// Sorts the items that are registered now into the tabs.
  void take_stock(const ItemTable& items);

  Value to_message() const;
  static CreativeCatalog from_message(const Value& message);
};

}  // namespace terravox
