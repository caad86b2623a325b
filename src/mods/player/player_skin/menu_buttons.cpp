/*
 * Supplies the buttons and pictures that the appearance menus have in common. The add functions
 * append to the caller's form, and turn_page later recognises the page buttons by the same names,
 * "prev" and "next", so the two places must agree.
 */
#include "mods/player/player_skin/menu_buttons.hpp"

#include <fmt/format.h>

#include "mods/player/player_api/player_model.hpp"
#include "support/text/numbers.hpp"

namespace terravox::appearance_menu {
namespace {

constexpr std::string_view shade_texture = "formspec_item_pressed.png";

constexpr FormRect previous_page_rect{-0.25, 6.6, 0.55, 0.8};
constexpr FormRect next_page_rect{8.8, 6.6, 0.55, 0.8};

}  // namespace

std::string_view portrait_texture(bool is_dark) {
  return is_dark ? "player_skin_dark.png" : "player_skin.png";
}

void add_icon_button(FormMarkup& form, FormRect rect, std::string_view name, std::string_view texture) {
  // While pressed, the shade lies beneath the icon, so the icon stays visible.
  form.form_image_button(rect, {.texture = texture,
                                .name = name,
                                .no_clip = true,
                                .draw_border = false,
                                .pressed_texture = fmt::format("{}^{}", shade_texture, texture)});
}

void add_choice_button(FormMarkup& form, FormRect rect, std::string_view name, bool is_chosen) {
  // The chosen button is shaded at rest too; another one shows its shade just while it is pressed.
  form.form_image_button(rect, {.texture = is_chosen ? shade_texture : blank_texture,
                                .name = name,
                                .draw_border = false,
                                .pressed_texture = shade_texture});
}

void add_row_choice(FormMarkup& form, int column, std::string_view picture, std::string_view name, bool is_chosen) {
  // Column 4 starts at 7.1. Buttons are 1.9 wide but 1.7 apart, so neighbours overlap by 0.2.
  const double x = 0.3 + 1.7 * column;
  form.form_image({x, 5.4, 1.75, 3.5}, picture);
  add_choice_button(form, {x, 5.2, 1.9, 3.55}, name, is_chosen);
}

void add_page_buttons(FormMarkup& form) {
  form.form_image_button(previous_page_rect, {.texture = "craftguide_button.png^craftguide_prev.png", .name = "prev"});
  form.form_image_button(next_page_rect, {.texture = "craftguide_button.png^craftguide_next.png", .name = "next"});
}

bool turn_page(const FormFields& fields, int& page, int page_count) {
  if (!fields.has("prev") && !fields.has("next")) return false;

  // With 3 pages, "prev" on page 0 gives -1, which wraps to 2, and "next" on page 2 gives 3, which
  // wraps to 0. The page count must not be zero.
  page = floor_mod(fields.has("prev") ? page - 1 : page + 1, page_count);
  return true;
}

}  // namespace terravox::appearance_menu
