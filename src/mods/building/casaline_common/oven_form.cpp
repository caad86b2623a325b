/*
 * Builds the form markup that players see on an oven. The constructor hands the parts that stay
 * the same, the input side and the output side, to a GaugedForm together with a function that
 * draws the fire, so a later with_fire call has to supply just a percentage.
 */
#include "mods/building/casaline_common/oven_form.hpp"

#include <fmt/format.h>

#include "mods/world/default/containers/slot_cells.hpp"
#include "mods/world/default/furnace/cooking_leftovers.hpp"
#include "mods/world/default/furnace/furnace_display.hpp"

namespace terravox {
namespace {

/// Every kind of oven shows this one's picture.
constexpr char oven_picture[] = "casaline:oven";

FormMarkup make_output_side(const OvenDef& oven) {
  constexpr double picture_size = 1.2;
  // Integer division rounded up, so a partly filled last row still gets its space: 5 slots at
  // width 2 give (5 + 2 - 1) / 2 = 3 rows.
  const double rows = (oven.output_slots + oven.output_width - 1) / oven.output_width;
  return FormMarkup()
      .form_item_image({4.925, 1.425, picture_size, picture_size}, slot_cell_item)
      .form_list(loc_this_node, furnace_output_list, {5, 1.5, static_cast<double>(oven.output_width), rows})
      .form_list_ring(loc_this_node, furnace_output_list)
      .form_list_ring(loc_viewer, "main");
}

/// Of a cold oven, only the background.
FormMarkup fire_gauge(std::string_view fire_bg, std::string_view fire_fg, int fuel_percent) {
  // The flame shows the fuel that is left: with 30 percent burnt, the lowest 70 percent of the
  // background is covered by the foreground.
  const std::string fire =
      fuel_percent > 0 ? fmt::format("{}^[lowpart:{}:{}", fire_bg, 100 - fuel_percent, fire_fg) : furnace_cold_fire;
  return FormMarkup().form_image(furnace_fire_gauge, fire);
}

}  // namespace

OvenForm::OvenForm(const FormMarkup& gui, const OvenDef& oven, std::string_view title)
    : form_(
          furnace_input_side(gui, oven_picture, title),
          [fire_bg = std::string(oven.fire_bg), fire_fg = std::string(oven.fire_fg)](int fuel_percent) {
            // The captured strings are copies, so the function does not depend on the definition
            // outliving the constructor.
            return fire_gauge(fire_bg, fire_fg, fuel_percent);
          },
          furnace_arrow_at, make_output_side(oven)) {}

FormMarkup OvenForm::with_fire(int fuel_percent) const {
  // Both gauges get the same number, so the arrow follows the fuel as well.
  return form_.with_gauges(fuel_percent, fuel_percent);
}

}  // namespace terravox
