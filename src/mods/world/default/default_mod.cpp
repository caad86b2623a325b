#include "mods/world/default/default_mod.hpp"

#include "mods/world/default/mapgen/map_generation.hpp"
#include "mods/world/default/slot_cells.hpp"

namespace terravox {
namespace {

FormMarkup make_backdrop() {
  return FormMarkup().form_bg_color("#08080880", true);
}

FormMarkup make_list_colors() {
  constexpr std::string_view colors[] = {"#9990", "#FFF7", "#FFF0", "#160816", "#D4D2FF"};
  return FormMarkup().form_list_colors(colors);
}

FormMarkup make_container_window(const FormMarkup& backdrop, const FormMarkup& list_colors) {
  constexpr int hotbar_slots = 9;
  constexpr ImageButton close_button{.texture = "close.png",
                                     .name = "exit",
                                     .no_clip = true,
                                     .draw_border = false,
                                     .pressed_texture = "close_pressed.png"};
  return FormMarkup()
      .form_size(9, 8.75)
      .append(backdrop)
      .append(list_colors)
      .form_background({}, "formspec_background_color.png", true)
      .form_background({}, "formspec_backround.png", true)
      .form_background({}, "formspec_inventory.png", true)
      .form_image_exit_button({8.4, -0.1, 0.75, 0.75}, close_button)
      .form_list(loc_viewer, "main", {0.01, 4.51, 9, 3}, hotbar_slots)
      .form_list(loc_viewer, "main", {0.01, 7.75, 9, 1});
}

}  // namespace

DefaultMod::DefaultMod(Game& game)
    : gui_bg(make_backdrop()), listcolors(make_list_colors()), gui(make_container_window(gui_bg, listcolors)) {
  define_slot_cell(game);

  define_map_generation(game);
}

}  // namespace terravox
