/*
 * Applies the fields of a submitted form to a guide state, and tells the caller whether to close,
 * rebuild or do nothing. The fields are tested in a fixed order and the first that applies
 * decides, so one submission leads to one action at most. Drawing is left to the caller.
 */
#include "mods/player/craftguide/guide_state.hpp"

#include <algorithm>

#include "mods/player/pagedeck/page_buttons.hpp"
#include "support/text/numbers.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

/// Steps through 1 to `count`, and around at both ends.
int step_around(int number, int step, int count) {
  // Counts from 0 for the modulo: of 5, stepping on from 5 gives 5 mod 5 = 0, so 1, and stepping
  // back from 1 gives -1, which wraps to 4, so 5. A count of 0 is treated as 1 and gives 1.
  return floor_mod(number - 1 + step, std::max(count, 1)) + 1;
}

bool change_search(CraftGuideState& state, const FormFields& fields) {
  const std::optional<std::string_view> typed = fields.text(guide_search_field);
  if (!typed) return false;

  std::string filter = lower_text_unicode(*typed);
  // An unchanged text is not a search. This runs before the buttons are tested, so answering true
  // would keep a button sent along with it from being handled.
  if (filter == state.filter) return false;

  state.filter = std::move(filter);
  // The new results may have fewer pages than the old number.
  state.pagenum = 1;
  return true;
}

GuideAnswer turn_page(CraftGuideState& state, const GuideIndex& index, int step) {
  const int pagemax = count_item_pages(index.search(state.filter).size(), guide_items_per_page);
  if (pagemax == 1) return GuideAnswer::nothing;

  state.pagenum = step_around(state.pagenum, step, pagemax);
  return GuideAnswer::rebuild;
}

GuideAnswer turn_recipe(CraftGuideState& state, const GuideIndex& index, int step) {
  if (!state.prev_item) return GuideAnswer::nothing;

  state.rnum = step_around(state.rnum, step, static_cast<int>(state.recipes(index).size()));
  return GuideAnswer::rebuild;
}

/// Some items' own names end like a list button, so the suffix goes only when a listed item remains.
std::string_view item_of_field(std::string_view field, const GuideIndex& index) {
  if (!field.ends_with(listed_item_suffix)) return field;

  const std::string_view listed = field.substr(0, field.size() - listed_item_suffix.size());
  return index.is_shown(listed) ? listed : field;
}

GuideAnswer select_item(CraftGuideState& state, std::string_view item) {
  // Choosing the same item again switches between recipes and usages; another item starts with its
  // recipes. The comparison needs the previous item, so it comes before the assignment below.
  state.show_usages = state.prev_item == item && !state.show_usages;
  state.prev_item = item;
  state.rnum = 1;
  return GuideAnswer::rebuild;
}

}  // namespace

// The span points into the index and holds only while that is left unchanged.
std::span<const GuideRecipe> CraftGuideState::recipes(const GuideIndex& index) const {
  if (!prev_item) return {};
  return show_usages ? index.usages_of(*prev_item) : index.recipes_of(*prev_item);
}

GuideAnswer apply_guide_fields(CraftGuideState& state, const GuideIndex& index, const FormFields& fields) {
  if (fields.closes_form() || fields.has("close")) return GuideAnswer::close;
  if (fields.has("clear")) {
    state = {};
    return GuideAnswer::rebuild;
  }
  if (change_search(state, fields)) return GuideAnswer::rebuild;
  if (fields.has("prev")) return turn_page(state, index, -1);
  if (fields.has("next")) return turn_page(state, index, 1);
  if (fields.has("recipe_next")) return turn_recipe(state, index, 1);
  if (fields.has("recipe_prev")) return turn_recipe(state, index, -1);

  for (const auto& [field, value] : fields.values) {
    if (is_item_field(field)) return select_item(state, item_of_field(field, index));
  }
  return GuideAnswer::nothing;
}

}  // namespace terravox
