/*
 * Turns a furnace's status into the hover text and form of its node. The constructor translates
 * the words and lays out the forms once, and `show` fills in only what varies. One kept text
 * serves first for the hover text and then for the form, so the first must be stored before the
 * second is written.
 */
#include "mods/world/default/furnace/furnace_display.hpp"

#include <fmt/format.h>

#include "mods/world/default/containers/container_rules.hpp"
#include "mods/world/default/containers/slot_cells.hpp"

namespace terravox {
namespace {

// Goes behind the complete gauge texture, so that background and filled part turn together. The
// filling, which grows from the bottom up, then grows from left to right.
constexpr char turned_to_the_right[] = "^[transformR270";

FormMarkup make_output_side() {
  return result_slot_on_cell(loc_this_node, furnace_output_list, {5, 1.5}, {4.925, 1.425})
      .form_list(loc_this_node, split_list, {8, 3.14, 1, 1})
      .form_list_ring(loc_this_node, furnace_output_list)
      .form_list_ring(loc_viewer, "main");
}

/// The picture's background, with its foreground over that share of its height.
std::string gauge_texture(std::string_view picture, int percent) {
  // For "default_arrow" and 40 this gives "default_arrow_bg.png^[lowpart:40:default_arrow_fg.png".
  return fmt::format("{0}_bg.png^[lowpart:{1}:{0}_fg.png", picture, percent);
}

FormMarkup fire_gauge(int percent) {
  return FormMarkup().form_image(furnace_fire_gauge, gauge_texture("default_furnace_fire", percent));
}

/// Into a text that is kept, which then needs no new memory.
std::string_view percent_text(int percent, std::string& text) {
  text = std::to_string(percent);
  text += '%';
  return text;
}

}  // namespace

FormMarkup furnace_arrow_at(int percent) {
  return FormMarkup().form_image(furnace_arrow_gauge, gauge_texture("default_arrow", percent) + turned_to_the_right);
}

FormMarkup furnace_input_side(FormMarkup gui, std::string_view icon, std::string_view title) {
  return gui.form_item_image({0, -0.1, 1, 1}, icon)
      .form_label({0.9, 0.1}, title)
      .append(list_on_cells(loc_this_node, furnace_source_list, {3, 0.5, 1, 1}))
      .append(list_on_cells(loc_this_node, furnace_fuel_list, {3, 2.5, 1, 1}));
}

// The active form takes the gauges as functions, fire first and arrow second; `show` must pass its
// percentages in that order. The inactive form has no percentage in it and is a finished text.
FurnaceDisplay::FurnaceDisplay(const FormMarkup& gui, const Translator& translate)
    : active_form_(furnace_input_side(gui, "default:furnace_active", translate("Furnace")), fire_gauge,
                   furnace_arrow_at, make_output_side()),
      inactive_form_(furnace_input_side(gui, "default:furnace", translate("Furnace"))
                         .form_image(furnace_fire_gauge, furnace_cold_fire)
                         .form_image(furnace_arrow_gauge, fmt::format("default_arrow_bg.png{}", turned_to_the_right))
                         .append(make_output_side())),
      active_title_(translate("Furnace active")),
      inactive_title_(translate("Furnace inactive")),
      item_and_fuel_(translate, "Item: @1; Fuel: @2", 2),
      not_cookable_(translate("Not cookable")),
      empty_text_(translate("Empty")),
      output_full_("100% " + translate("output full")) {}

void FurnaceDisplay::show(const NodeMetadata& meta, const FurnaceStatus& status) {
  describe(status);
  meta.meta_put_text(hover_text, text_);
  if (!status.fuel_percent) {
    meta.meta_put_text(node_form, inactive_form_.text());
    return;
  }
  // An item that cannot be cooked has no percentage, and its arrow stays empty.
  active_form_.write_with_gauges(text_, *status.fuel_percent, status.item_percent.value_or(0));
  meta.meta_put_text(node_form, text_);
}

void FurnaceDisplay::describe(const FurnaceStatus& status) {
  // The assignment also drops the form that the last call may have left in the text.
  text_ = status.fuel_percent ? active_title_ : inactive_title_;
  text_ += '\n';
  // Both views are in use until the pattern is filled. That is why item and fuel have a text each
  // for their percentage: with a shared one, the second call would overwrite what the first view
  // shows.
  const std::string_view fillings[] = {describe_item(status), describe_fuel(status)};
  item_and_fuel_.append_filled(text_, fillings);
}

// A full output is told only for an item that can be cooked, and replaces its percentage.
std::string_view FurnaceDisplay::describe_item(const FurnaceStatus& status) {
  if (!status.item_percent) return status.has_source ? not_cookable_ : empty_text_;
  return status.is_output_full ? output_full_ : percent_text(*status.item_percent, item_percent_);
}

std::string_view FurnaceDisplay::describe_fuel(const FurnaceStatus& status) {
  if (status.fuel_percent) return percent_text(*status.fuel_percent, fuel_percent_);
  // Without a fire, fuel that lies ready reads "0%", and an empty slot reads as empty.
  return status.has_fuel ? percent_text(0, fuel_percent_) : empty_text_;
}

}  // namespace terravox
