/*
 * Builds the survival form from a layout shared by all players and from the viewer's own name,
 * picture and language. Server and client both call `make_survival_form`, and the layout travels
 * between them as a record, so the two draw the same page.
 */
#include "mods/player/inventory/survival/survival_form.hpp"

#include "mods/player/inventory/survival/armor_cells.hpp"
#include "mods/player/pagedeck/page_buttons.hpp"
#include "mods/world/default/containers/slot_cells.hpp"

namespace terravox {
namespace {

/// The upper right two-by-two corner of the three-by-three list, and its result.
FormMarkup small_craft_grid() {
  // The last number of a list is its first slot. In a grid three wide, starting at 1 shows slots 1
  // and 2, and starting at 4 shows 4 and 5, which makes the upper right corner.
  return slot_cells({4, 1, 2, 2})
      .form_image({6, 1.5, 1, 1}, arrow_texture)
      .form_item_image({6.975, 1.455, 1.2, 1.2}, slot_cell_item)
      .form_list(loc_viewer, "craft", {4, 1, 2, 1}, 1)
      .form_list(loc_viewer, "craft", {4, 2, 2, 1}, 4)
      .form_list(loc_viewer, "craftpreview", {7.05, 1.53, 1, 1});
}

// A value that holds no text becomes empty markup.
FormMarkup read_markup(const Value& value) {
  return FormMarkup::from_text(std::string(value.text().value_or("")));
}

}  // namespace

// The keys must match those in `from_message`, which reads a missing flag as false.
Value SurvivalLayout::to_message() const {
  return Value::record({{"gui", gui.text()}, {"has_armor", has_armor}, {"button_formspec", button_formspec.text()}});
}

SurvivalLayout SurvivalLayout::from_message(const Value& message) {
  return {read_markup(message["gui"]), message["has_armor"].flag().value_or(false),
          read_markup(message["button_formspec"])};
}

FormMarkup make_survival_form(const SurvivalLayout& layout, const PageViewer& viewer) {
  // A copy, since the layout is used again for the next viewer.
  FormMarkup form = layout.gui;
  form.append(small_craft_grid())
      .form_list(loc_detached(split_inventory_name(viewer.name)), split_inventory_list, {8, 3.14, 1, 1})
      .form_image({1.5, 0, 2.2, 4.4}, viewer.preview)
      .form_image_button({6.95, 3.09, 1.1, 1.1}, clear_button(craft_guide_field))
      .form_image({7, 3.14, 1, 1}, "craftguide_book.png")
      .form_tooltip(craft_guide_field, viewer.translate("Crafting Guide"))
      .append(layout.button_formspec);
  // The four pieces stand in a column at the left edge, from y = 0 to 3.
  if (layout.has_armor) form.append(armor_cells(viewer.name, {{{0, 0}, {0, 1}, {0, 2}, {0, 3}}}));
  return form;
}

}  // namespace terravox
