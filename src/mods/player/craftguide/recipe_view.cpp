/*
 * Turns one recipe into form elements and appends them to a form the caller owns. `draw` lays an
 * empty 3 by 3 grid first, then the ingredients over it, then a marker for cooking or shapeless
 * recipes, and the output last. Titles, burning times and group icons are looked up in the index.
 * An item's name doubles as the name of its button, which is how tooltips find it, and a later
 * tooltip takes the place of an earlier one.
 */
#include "mods/player/craftguide/recipe_view.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "mods/player/pagedeck/page_buttons.hpp"
#include "platform/forms/element_writer.hpp"
#include "support/text/color.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr std::string_view highlight_color = "yellow";
constexpr int grid_side = 3;
constexpr double grid_top = 5.6;

// A shapeless recipe has no width of its own, so up to 4 entries go in two columns and more in
// three: 5 entries make rows of 3 and 2.
int drawn_width(const GuideRecipe& recipe) {
  constexpr std::size_t small_grid_cells = 4;
  if (recipe.cook_seconds) return 1;
  if (!recipe.is_shapeless()) return recipe.width;
  return recipe.entries.size() <= small_grid_cells ? 2 : grid_side;
}

/// A single column stands in the middle, and fewer than three rows begin in the middle.
Vec2 place_of_entry(int position, int width, int rows) {
  // Columns run from 1 to 3, so 2 is the middle one. With width 2 and 2 rows, position 3 lands at
  // x = 1 + 1 and y = 6.6 + 1.
  const double left = width == 1 ? 2 : 1;
  const double top = rows == grid_side ? grid_top : grid_top + 1;
  return {left + position % width, top + position / width};
}

/// Its row is written with six decimals, which the form builder would shorten.
FormMarkup ingredient_button(Vec2 place, std::string_view item) {
  const std::string position = fmt::format("{:.0f},{:.6f}", place.x, place.y);
  const Vec2 size{1, 1};
  const std::string_view image = "blank.png";
  const std::string_view no_caption;
  const std::string_view pressed_image = "formspec_item_pressed.png";

  std::string markup;
  // The item's picture lies under a button of the same size with a blank image, and the button
  // carries the item as its field name, so a click submits the item.
  ElementWriter(markup, "form_item_image").add(CommaList{position}, size, item).close();
  ElementWriter(markup, "form_image_button")
      .add(CommaList{position}, size, image, item, no_caption, false, false, pressed_image)
      .close();
  return FormMarkup::from_text(std::move(markup));
}

std::string highlighted_list(std::span<const std::string_view> groups) {
  std::string list;
  for (const std::string_view group : groups) {
    if (!list.empty()) list += ", ";
    list += color_text(highlight_color, group);
  }
  return list;
}

}  // namespace

std::string guide_highlight(double number) {
  return color_text(highlight_color, number_to_text(number));
}

void RecipeView::draw(const GuideRecipe& recipe) {
  // The grid comes before the size check, so a recipe that is too big still shows empty cells
  // beside its message.
  for (int cell = 0; cell < grid_side * grid_side; ++cell) {
    const Vec2 place = place_of_entry(cell, grid_side, grid_side);
    form_.form_image_button({place.x, place.y, 1, 1}, cell_button("recipe_cell"));
  }

  const int width = drawn_width(recipe);
  const int cell_count = static_cast<int>(recipe.entries.size());
  // Division rounded up: 5 entries at width 3 give (5 - 1) / 3 + 1 = 2 rows. Ten shapeless entries
  // give 4 rows, which is too many.
  const int rows = (cell_count - 1) / width + 1;
  if (width > grid_side || rows > grid_side) {
    form_.form_label({0, 6.6}, "Recipe is too big to be displayed.");
    return;
  }

  for (int position = 0; position < cell_count; ++position) {
    const std::string& entry = recipe.entries[position];
    // An empty entry draws nothing but still uses up its position, which keeps the holes of a
    // shaped pattern.
    if (!entry.empty()) draw_entry(entry, place_of_entry(position, width, rows));
  }
  if (recipe.cook_seconds || recipe.is_shapeless()) draw_method_marker(recipe);
  draw_output(recipe);
}

void RecipeView::draw_entry(std::string_view entry, Vec2 place) {
  const std::vector<std::string_view> groups = groups_of_entry(entry);
  const std::string item = groups.empty() ? std::string(entry) : index_.group_icon(groups);

  // A group's title is left empty because `draw_details` goes on to set a tooltip whenever there
  // are groups.
  form_.append(ingredient_button(place, item)).form_tooltip(item, groups.empty() ? title_of(item) : "");
  draw_details(item, groups);
}

void RecipeView::draw_method_marker(const GuideRecipe& recipe) {
  constexpr std::string_view field = "tooltip_image";
  const std::string_view image = recipe.cook_seconds ? "default_furnace_front_active.png" : "craftguide_shapeless.png";
  const std::string tooltip = recipe.cook_seconds
                                  ? translate_("Cooking time:") + " " + guide_highlight(*recipe.cook_seconds)
                                  : translate_("Shapeless");

  form_.form_image_button({4.6, 5.9, 0.75, 0.75}, {.texture = image, .name = field, .draw_border = false});
  form_.form_tooltip(field, tooltip);
}

void RecipeView::draw_output(const GuideRecipe& recipe) {
  const std::string_view item = recipe.output_item();
  // The picture takes the whole output text, the button and tooltips only its item. The button is
  // 1.2 wide around a picture of 1, a margin of 0.1 on each side.
  form_.form_image({4.5, 6.6, 1, 1}, arrow_texture)
      .form_item_image({6, 6.6, 1, 1}, recipe.output)
      .form_image_button({5.9, 6.5, 1.2, 1.2}, cell_button(item))
      .form_tooltip(item, title_of(item));
  draw_details(item);
}

void RecipeView::draw_details(std::string_view item, std::span<const std::string_view> groups) {
  const GuideItem* known = index_.find_item(item);
  // An item that the index lacks counts as one that does not burn. An entry for groups whose icon
  // burns gets both lines of text.
  const double burn_seconds = known ? known->burn_seconds : 0;
  if (groups.empty() && burn_seconds <= 0) return;

  // Without groups the item burns, and only an item of the index has a burning time.
  std::string text =
      groups.empty() ? known->title : translate_("Any item belonging to the groups:") + " " + highlighted_list(groups);
  if (burn_seconds > 0) text += "\n" + translate_("Burning time:") + " " + guide_highlight(burn_seconds);
  form_.form_tooltip(item, text);
}

// The view points into the index's own title, so it holds only while that item does. An unknown
// item has an empty title.
std::string_view RecipeView::title_of(std::string_view item) const {
  const GuideItem* known = index_.find_item(item);
  return known ? std::string_view(known->title) : std::string_view();
}

}  // namespace terravox
