/*
 * Draws the page of one creative tab from a state and a catalog that it leaves unchanged. The
 * frame, tab buttons and bottom slot row are the same for all tabs; then comes either the player's
 * own inventory or a grid of items, followed by the slider, the marker of the active tab and the
 * search field. The names given to buttons and fields here are what comes back in the submitted
 * fields.
 */
#include "mods/player/inventory/creative/creative_form.hpp"

#include <fmt/format.h>

#include "mods/player/inventory/survival/armor_cells.hpp"
#include "mods/player/pagedeck/page_buttons.hpp"
#include "mods/world/default/containers/slot_cells.hpp"
#include "mods/world/default/default_mod.hpp"

namespace terravox {
namespace {

// Replaces the x of a side tab's button_place, which draw_active_marker still uses.
constexpr double side_button_x = 10.19;
constexpr double grid_top = 1.7;

FormRect square(Vec2 corner, double edge) {
  return {corner.x, corner.y, edge, edge};
}

ImageButton borderless(std::string_view texture, std::string_view field, std::string_view pressed = {}) {
  return {.texture = texture, .name = field, .draw_border = false, .pressed_texture = pressed};
}

void draw_tab_button(FormMarkup& form, const CreativeTab& tab) {
  if (tab.is_at_the_side()) {
    form.form_image_button(
        square({side_button_x, tab.button_place.y}, 1.3),
        flat_button("inventory_creative_tab_side.png", tab.select_field, "inventory_creative_tab_pressed_side.png"));
  } else {
    form.form_image_button(square(tab.button_place, 1.3), borderless("inventory_creative_tab.png", tab.select_field,
                                                                     "inventory_creative_tab_pressed.png"));
  }
  // Drawn after the button, so that the icon lies on top of it.
  form.form_item_image(square(tab.icon_place, 1), tab.icon_item);
}

FormMarkup fixed_part() {
  FormMarkup form;
  form.form_image_exit_button({10.4, -0.1, 0.75, 0.75}, close_button)
      .form_background({-0.2, -0.26, 11.55, 8.49}, "inventory_creative.png");
  for (const CreativeTab& tab : creative_tabs) draw_tab_button(form, tab);
  return form.append(list_on_cells(loc_viewer, "main", {0, 6.9, 9, 1}))
      .form_list(loc_detached(std::string(creative_trash)), "main", {9.04, 6.9, 1, 1})
      .form_image_button({9.145, 1.65, 0.81, 0.6}, borderless("blank.png", creative_previous_button))
      .form_image_button({9.145, 6.08, 0.81, 0.6}, borderless("blank.png", creative_next_button));
}

void draw_own_inventory(FormMarkup& form, const CreativeCatalog& catalog, const PageViewer& viewer) {
  // Begins after the nine slots that fixed_part already shows in the bottom row.
  form.append(list_on_cells(loc_viewer, "main", {0, 3.7, 9, 3}, 9));
  if (!catalog.has_armor) return;

  form.append(armor_cells(viewer.name, {{{0, 1.7}, {0, 2.7}, {1, 1.7}, {1, 2.7}}}))
      .form_image({2, 1.69, 1.075, 2.15}, viewer.preview);
}

// Fills the grid row by row: the quotient of the cell number gives the row, the remainder the
// column. Cells beyond the end of the list are drawn empty, so a short last page keeps the full
// grid.
void draw_item_grid(FormMarkup& form, const CreativeInventoryState& state, TitleLookup title_of) {
  for (int cell = 0; cell < creative_page_items; ++cell) {
    const int row = cell / creative_grid_columns;
    const Vec2 place{static_cast<double>(cell % creative_grid_columns), grid_top + row};
    if (state.start_i + cell < state.size()) {
      const std::string& item = state.list[state.start_i + cell];
      draw_item_cell(form, place, item, item, title_of(item));
    } else {
      form.form_image(square(place, 1), cell_texture);
    }
  }
}

// The slider shrinks as pages are added and moves down by 4.0 / page_count for each page. On page
// 3 of 4 it is 1.13 high and sits 4.0 / 4 * 2 - 0.05 = 1.95 below the top of the track, at 4.09.
// There has to be at least one page, as the height is divided by the count.
void draw_slider(FormMarkup& form, int page, int page_count) {
  constexpr double track_top = 2.14;
  const double way_down = page_count > 1 && page > 1 ? 4.0 / page_count * (page - 1) - 0.05 : 0;
  form.form_image({9.165, track_top + way_down, 0.7, 4.52 / page_count}, "^[colorize:#700d43");
}

void draw_active_marker(FormMarkup& form, const CreativeTab& tab) {
  // A little larger than the 1.3 of the button that it marks. The picture is made for the upright
  // tabs and is turned by 270 degrees at the side.
  form.form_image(square(tab.button_place, 1.39),
                  fmt::format("inventory_creative_tab_active.png{}", tab.is_at_the_side() ? "^[transformR270" : ""));
}

void draw_search(FormMarkup& form, std::string_view search, bool has_button) {
  if (has_button) {
    form.form_image_button({8.2, 0.93, 0.83, 0.83}, borderless("inventory_search.png", creative_search_button));
  }
  // Enter submits the search without closing the form. The field is shorter when the button stands
  // beside it.
  form.form_field_enter_keeps_open(creative_search_field)
      .form_field({5.3, 1.27, has_button ? 3.4 : 4.03, 0.75}, creative_search_field, "", search);
}

}  // namespace

FormMarkup make_creative_form(const CreativeInventoryState& state, const CreativeCatalog& catalog,
                              const PageViewer& viewer, TitleLookup title_of) {
  const CreativeTab& tab = creative_tab(state.current_tab);
  // start_i counts items from 0 and pages count from 1, so a start_i of twice creative_page_items
  // is page 3, and the form ends in "p3".
  const int page = state.start_i / creative_page_items + 1;
  const int page_count = count_item_pages(state.list.size(), creative_page_items);

  FormMarkup form = fixed_part();
  form.form_item_image({0.09, 0.92, 0.85, 0.85}, tab.icon_item).form_label({1, 1.05}, viewer.translate(tab.title));
  if (tab.id == CreativeTabId::inv) {
    draw_own_inventory(form, catalog, viewer);
  } else {
    draw_item_grid(form, state, title_of);
  }
  draw_slider(form, page, page_count);
  draw_active_marker(form, tab);
  form.append(catalog.button_formspec);
  if (tab.has_search()) draw_search(form, state.filter, catalog.search_button);
  return form.trailing_text(fmt::format("p{}", page));
}

}  // namespace terravox
