/*
 * Composes the window of a single chest and that of a large one. The parts that are the same for
 * every chest are built once, in the constructor. What depends on where the other half stands is
 * added for each chest by form_of_half, because the partner's position becomes part of the form.
 */
#include "mods/world/default/containers/chest_forms.hpp"

#include "mods/world/default/containers/slot_cells.hpp"
#include "mods/world/default/default_mod.hpp"

namespace terravox {
namespace {

/// It covers the place where the window's background shows a split slot, which a chest does not have.
constexpr std::string_view blank_square = "^[colorize:#fcb5d1";

FormMarkup make_small_form(FormMarkup gui, std::string_view title) {
  return gui.form_item_image({0, -0.1, 1, 1}, "default:chest")
      .form_label({0.9, 0.1}, title)
      .form_image({7.95, 3.1, 1.1, 1.1}, blank_square)
      .append(list_on_cells(loc_this_node, chest_list, {0, 0.85, 9, 3}))
      .form_list_ring(loc_this_node, chest_list)
      .form_list_ring(loc_viewer, "main");
}

// The cells cover all six rows here, though the lists over them come later. The viewer's slots
// from 9 on fill the three upper rows, and slots 0 to 8 the row below.
FormMarkup make_large_head(const DefaultMod& base, std::string_view title) {
  return FormMarkup()
      .form_size(9, 11.6)
      .append(base.gui_bg)
      .append(base.listcolors)
      .form_background({0, 1, 0, 0}, "formspec_background_color.png", true)
      .form_background({-0.2, -0.35, 9.42, 12.46}, "formspec_chest_large.png")
      .form_background({-0.19, 2.68, 9.4, 9.43}, "formspec_inventory.png")
      .form_image_exit_button({8.4, -0.2, 0.75, 0.75}, close_button)
      .form_item_image({0, -0.2, 1, 1}, "default:chest")
      .form_label({0.9, 0}, title)
      .form_image({7.95, 6, 1.1, 1.1}, blank_square)
      .append(slot_cells({0, 0.85, 9, 6}))
      .form_list(loc_viewer, "main", {0.01, 7.4, 9, 3}, 9)
      .form_list(loc_viewer, "main", {0.01, 10.62, 9, 1})
      .form_list_ring(loc_this_node, chest_list)
      .form_list_ring(loc_viewer, "main");
}

}  // namespace

// Members are initialised in the order of their declaration, and both forms read a title, so the
// titles must stay declared before the forms.
ChestForms::ChestForms(const DefaultMod& base, const Translator& translate)
    : small_title(translate("Chest")),
      large_title(translate("Large Chest")),
      small_form(make_small_form(base.gui, small_title)),
      large_head(make_large_head(base, large_title)) {}

// Each list has 3 rows, so the lower one starts at 0.85 + 3 = 3.85. Opened from the right half,
// the partner is the left chest and takes the upper rows.
FormMarkup ChestForms::form_of_half(ChestHalf half, NodePos partner) const {
  constexpr FormRect upper_rows{0.01, 0.85, 9, 3};
  constexpr FormRect lower_rows{0.01, 3.85, 9, 3};
  const bool is_left = half == ChestHalf::left;
  return FormMarkup(large_head)
      .form_list(loc_node_at(partner), chest_list, is_left ? lower_rows : upper_rows)
      .form_list(loc_this_node, chest_list, is_left ? upper_rows : lower_rows)
      .form_list_ring(loc_node_at(partner), chest_list);
}

}  // namespace terravox
