/*
 * Keeps one player's place in the creative inventory: the tab, the search text and the page of up
 * to 45 items. `search_or_turn_page` sets the filter and the start index but leaves the list
 * alone, so a new search shows once `build_list` has run again. Paging in turn counts on the list
 * from the last build.
 */
#include "mods/player/inventory/creative/creative_state.hpp"

#include <algorithm>
#include <optional>

#include "mods/player/pagedeck/page_buttons.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

// Borrows its text from the catalog while one list is built; the names are copied into `list` at
// the end.
struct Match {
  std::string_view name;
  std::string_view title;
  /// The bytes that the matching text has beyond the search text: the fewer, the closer.
  std::size_t score = 0;
};

std::optional<Match> match_item(std::string_view name, std::string_view title, std::string_view search) {
  // Most builds have no search text, and need not lower thousands of titles to find it.
  const bool title_matches = search.empty() || text_contains(lower_text_unicode(title), search);
  // For the search "stone", the title "Stone" scores 0 and "Cobblestone" 11 - 5 = 6. With no
  // search text the score is the title's whole length.
  if (title_matches) return Match{name, title, title.size() - search.size()};
  if (text_contains(name, search)) return Match{name, title, name.size() - search.size()};
  return std::nullopt;
}

bool asks_for_search(const FormFields& fields) {
  const bool has_search = fields.has(creative_search_field) || fields.has(creative_search_button) ||
                          fields.text(enter_pressed_field) == creative_search_field;
  // A page button outranks search text sent along with it, which would otherwise put the player
  // back at item 0.
  return has_search && !fields.has(creative_next_button) && !fields.has(creative_previous_button);
}

}  // namespace

void CreativeInventoryState::build_list(const CreativeTab& tab, const CreativeCatalog& catalog) {
  // This compares with the tab of the last build, so it has to run before `current_tab` changes.
  if (tab.id != current_tab || !tab.has_search()) filter.clear();
  current_tab = tab.id;

  std::vector<Match> matches;
  for (const auto& [name, title] : catalog.items_of(tab.id)) {
    if (const std::optional<Match> match = match_item(name, title, filter)) matches.push_back(*match);
  }
  // The items come sorted by name, which also settles ties, so pages do not shuffle between builds.
  if (tab.id == CreativeTabId::stairs) std::ranges::stable_sort(matches, {}, &Match::title);
  if (tab.id == CreativeTabId::all) std::ranges::stable_sort(matches, {}, &Match::score);

  list.clear();
  for (const Match& match : matches) list.emplace_back(match.name);
}

bool CreativeInventoryState::search_or_turn_page(const FormFields& fields) {
  // Tested before closing, so a search that arrives with a closing form still takes effect.
  if (asks_for_search(fields)) {
    filter = lower_text_unicode(fields.text(creative_search_field).value_or(""));
    start_i = 0;
    return true;
  }
  if (fields.closes_form()) return false;

  if (fields.has(creative_previous_button)) {
    // Paging wraps around: with 100 items in 3 pages, going back from 0 leads to (3 - 1) * 45 =
    // 90, and going on from 90 leads to 0, since 135 is past the end.
    const int last_start = (count_item_pages(list.size(), creative_page_items) - 1) * creative_page_items;
    start_i = start_i >= creative_page_items ? start_i - creative_page_items : last_start;
  } else if (fields.has(creative_next_button)) {
    start_i = start_i + creative_page_items < size() ? start_i + creative_page_items : 0;
  }
  return true;
}

const CreativeTab* selected_tab(const FormFields& fields) {
  using enum CreativeTabId;
  for (const CreativeTabId id : {blocks, stairs, bluestone, mobs, misc, all, food, tools, matr, inv, brew}) {
    if (fields.has(creative_tab(id).select_field)) return &creative_tab(id);
  }
  return nullptr;
}

}  // namespace terravox
