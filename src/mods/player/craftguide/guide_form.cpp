/*
 * Builds the markup of a guide page from a state and an index, and changes neither. One search
 * result serves both the page count and the list; the selected item's recipe is drawn below from
 * the state alone, whatever the search holds. The button names given here are the field names that
 * apply_guide_fields() tests when the form comes back, so the two must change together.
 */
#include "mods/player/craftguide/guide_form.hpp"

#include <algorithm>

#include "mods/player/craftguide/recipe_view.hpp"
#include "mods/player/pagedeck/page_buttons.hpp"
#include "support/text/color.hpp"

namespace terravox {
namespace {

constexpr std::string_view previous_image = "craftguide_button.png^craftguide_prev.png";
constexpr std::string_view next_image = "craftguide_button.png^craftguide_next.png";

// For "Page:", 2 and 7 this joins the translated "Page:" and "2 of 7" with a space, each number
// passed through guide_highlight().
std::string counter(const Translator& translate, std::string_view what, int number, int count) {
  return translate(what) + " " + translate("@1 of @2", guide_highlight(number), guide_highlight(count));
}

void draw_controls(FormMarkup& form, const CraftGuideState& state, int pagemax, const Translator& translate) {
  form.form_background({0, 0, 0, 0}, "formspec_background_color.png", true)
      .form_background({-0.2, -0.26, 9.41, 9.49}, "formspec_backround.png", true)
      .form_field({4.3, 0.35, 2.69, 0.75}, guide_search_field, "", state.filter)
      .form_label({0, 5}, counter(translate, "Page:", state.pagenum, pagemax))
      .form_image({0, -0.1, 1, 1}, "craftguide_book.png")
      .form_label({0.9, 0.1}, translate("Craft Guide"))
      .form_image_button({6.49, 0, 0.83, 0.83}, flat_button("inventory_search.png", "search"))
      .form_image_button({7.19, 0, 0.83, 0.83}, flat_button("craftguide_button.png^craftguide_clear.png", "clear"))
      .form_image_button({6.1, 5.1, 0.8, 0.8}, flat_button(previous_image, "prev"))
      .form_image_button({7.1, 5.1, 0.8, 0.8}, flat_button(next_image, "next"))
      .form_tooltip("search", translate("Search"))
      .form_tooltip("clear", translate("Clear"))
      .form_tooltip("prev", translate("Previous page"))
      .form_tooltip("next", translate("Next page"))
      .form_field_enter_keeps_open(guide_search_field);
}

void draw_close_button(FormMarkup& form, GuideWindow window) {
  constexpr FormRect corner{8.4, -0.1, 0.75, 0.75};
  // Within the inventory an ordinary button sends the field "close"; a separate form gets an exit
  // button, which also closes the window.
  if (window == GuideWindow::inventory) {
    form.form_image_button(corner, flat_button("close.png", "close", "close_pressed.png"));
  } else {
    form.form_image_exit_button(corner, flat_button("close.png", form_closed_flag, "close_pressed.png"));
  }
}

std::string list_tooltip(const GuideItem& item) {
  if (item.long_description.empty()) return item.title;
  // The colour escape follows the line break, so the title above it keeps its own colour.
  return item.title + "\n" + color_escape("lightslategrey") + item.long_description;
}

void draw_list(FormMarkup& form, std::span<const std::string_view> items, int pagenum, const GuideIndex& index) {
  // Pages count from 1, so page 2 starts at position guide_items_per_page. The last page takes
  // what is left; with no items, or a page past the end, the count is 0 or less and nothing is
  // drawn.
  const int first = (pagenum - 1) * guide_items_per_page;
  const int count = std::min(guide_items_per_page, static_cast<int>(items.size()) - first);
  for (int cell = 0; cell < count; ++cell) {
    const std::string_view item = items[first + cell];
    // Cells fill row by row from y = 1, below the search bar: cell 0 lands at (0, 1) and cell
    // guide_columns at (0, 2).
    const Vec2 place{static_cast<double>(cell % guide_columns), static_cast<double>(cell / guide_columns + 1)};
    // The suffix sets this button's field apart from the plain item name, and item_of_field()
    // takes it off again. The lookup cannot give null, as the names come from a search of the same
    // index.
    draw_item_cell(form, place, item, std::string(item).append(listed_item_suffix),
                   list_tooltip(*index.find_item(item)));
  }
}

void draw_recipe_area(FormMarkup& form, const CraftGuideState& state, const GuideIndex& index,
                      const Translator& translate) {
  if (!state.prev_item) {
    form.form_label({2, 6}, translate("Select an item from the list\nto view recipes and usages."));
    return;
  }
  const std::span<const GuideRecipe> recipes = state.recipes(index);
  const int count = static_cast<int>(recipes.size());
  if (count == 0) {
    form.form_label({1.5, 6}, translate(state.show_usages ? "No usages.\nClick again to show recipes."
                                                          : "No recipes.\nClick again to show usages."));
    return;
  }

  // A state can outlive the index it was used with, so its number may exceed the present count: 5
  // with 3 recipes draws the third. An empty list has already returned above, which keeps rnum - 1
  // within range.
  const int rnum = std::min(state.rnum, count);
  if (count > 1) {
    form.form_image_button({4.3, 7.75, 0.8, 0.8}, flat_button(previous_image, "recipe_prev"))
        .form_image_button({5, 7.75, 0.8, 0.8}, flat_button(next_image, "recipe_next"))
        .form_label({5.9, 7.85}, counter(translate, state.show_usages ? "Usage:" : "Recipe:", rnum, count));
  }
  RecipeView(form, index, translate).draw(recipes[rnum - 1]);
}

}  // namespace

FormMarkup make_guide_form(const CraftGuideState& state, const GuideIndex& index, const Translator& translate,
                           GuideWindow window) {
  // These are views of names held by the index, which must not be replaced while the form is being
  // built.
  const std::vector<std::string_view> items = index.search(state.filter);

  FormMarkup form;
  draw_controls(form, state, count_item_pages(items.size(), guide_items_per_page), translate);
  draw_close_button(form, window);
  if (items.empty()) form.form_label({0, 1}, translate("No items to show."));
  draw_list(form, items, state.pagenum, index);
  draw_recipe_area(form, state, index, translate);
  return form;
}

}  // namespace terravox
