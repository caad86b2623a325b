#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "mods/player/inventory/creative/creative_catalog.hpp"
#include "platform/forms/form_fields.hpp"

namespace terravox {

inline constexpr int creative_grid_columns = 9;
inline constexpr int creative_page_items = 45;

inline constexpr std::string_view creative_search_field = "Dsearch";
inline constexpr std::string_view creative_search_button = "creative_search";
inline constexpr std::string_view creative_previous_button = "creative_prev";
inline constexpr std::string_view creative_next_button = "creative_next";

/// Where one player is in the creative inventory. It works the same on the server and inside a client.
struct CreativeInventoryState {
  /// The names of the tab's items, in the order they are shown.
  std::vector<std::string> list;
  /// The first item of the shown page.
  int start_i = 0;
  /// In lower case.
  std::string filter;
  CreativeTabId current_tab = CreativeTabId::all;

  int size() const { return static_cast<int>(list.size()); }

  /// Lists the tab's items that match the search text, which another tab clears.
  void build_list(const CreativeTab& tab, const CreativeCatalog& catalog);
  /// Takes a new search text or turns the page. True when the form is to be built again.
  bool search_or_turn_page(const FormFields& fields);
};

/// The tab whose button was pressed, or null.
const CreativeTab* selected_tab(const FormFields& fields);

}  // namespace terravox
