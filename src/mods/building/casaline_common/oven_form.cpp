#include "mods/building/casaline_common/oven_form.hpp"

#include <fmt/format.h>

#include "mods/world/default/containers/slot_cells.hpp"
#include "mods/world/default/furnace/cooking_leftovers.hpp"
#include "mods/world/default/furnace/furnace_display.hpp"

namespace terravox {
namespace {

/// Every kind of oven shows this one's picture.
constexpr char oven_picture[] = "casaline:oven";
constexpr char cold_fire[] = "default_furnace_fire_bg.png";

FormMarkup make_output_side(const OvenDef& oven) {
  constexpr double picture_size = 1.2;
  const double rows = (oven.output_slots + oven.output_width - 1) / oven.output_width;
  return FormMarkup()
      .form_item_image({4.925, 1.425, picture_size, picture_size}, slot_cell_item)
      .form_list(loc_this_node, furnace_output_list, {5, 1.5, static_cast<double>(oven.output_width), rows})
      .form_list_ring(loc_this_node, furnace_output_list)
      .form_list_ring(loc_viewer, "main");
}

}  // namespace

OvenForm::OvenForm(const FormMarkup& gui, const OvenDef& oven, std::string_view title)
    : input_side_(furnace_input_side(gui, oven_picture, title)),
      output_side_(make_output_side(oven)),
      fire_fg_(oven.fire_fg),
      fire_bg_(oven.fire_bg) {}

FormMarkup OvenForm::with_fire(int fuel_percent) const {
  const std::string fire =
      fuel_percent > 0 ? fmt::format("{}^[lowpart:{}:{}", fire_bg_, 100 - fuel_percent, fire_fg_) : cold_fire;
  const std::string arrow =
      fmt::format("default_arrow_bg.png^[lowpart:{}:default_arrow_fg.png^[transformR270", fuel_percent);
  FormMarkup form = input_side_;
  form.form_image(furnace_fire_gauge, fire).form_image(furnace_arrow_gauge, arrow).append(output_side_);
  return form;
}

}  // namespace terravox
