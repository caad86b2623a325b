#pragma once

#include <algorithm>
#include <string_view>

#include "platform/forms/form_markup.hpp"

namespace terravox {

inline constexpr std::string_view cell_texture = "formspec_cell.png";
/// Points from what goes in to what comes out.
inline constexpr std::string_view arrow_texture = "default_arrow_bg.png^[transformR270";

/// A button that looks like an inventory slot.
inline ImageButton cell_button(std::string_view field) {
  return {.texture = cell_texture,
          .name = field,
          .draw_border = false,
          .pressed_texture = "formspec_cell.png^formspec_item_pressed.png"};
}

/// One entry of a grid of items to click on.
inline void draw_item_cell(FormMarkup& form, Vec2 place, std::string_view item, std::string_view field,
                           std::string_view tooltip) {
  const FormRect rect{place.x, place.y, 1, 1};
  form.form_item_image(rect, item).form_image_button(rect, cell_button(field)).form_tooltip(field, tooltip);
}

/// A borderless picture button that may reach over the window's edge.
inline ImageButton flat_button(std::string_view texture, std::string_view field, std::string_view pressed = {}) {
  return {.texture = texture, .name = field, .no_clip = true, .draw_border = false, .pressed_texture = pressed};
}

/// A button without a look of its own, to lay over a picture.
inline ImageButton clear_button(std::string_view field) {
  return flat_button("blank.png", field, "formspec_item_pressed.png");
}

/// How many pages a grid of items needs. No items still make one page.
inline int count_item_pages(std::size_t item_count, int items_per_page) {
  return std::max(1, (static_cast<int>(item_count) + items_per_page - 1) / items_per_page);
}

/// A field that is named after an item, as only those have a colon.
inline bool is_item_field(std::string_view field) {
  return field.find(':') != std::string_view::npos;
}

}  // namespace terravox
