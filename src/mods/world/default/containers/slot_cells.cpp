/*
 * Draws the pictures behind inventory slots by way of an item that is registered for its icon. A
 * grid {0, 0.85, 9, 3} gives 27 pictures, from (0, 0.85) down the first column to (8, 2.85).
 */
#include "mods/world/default/containers/slot_cells.hpp"

#include "builtin/game/items/item_registry.hpp"

namespace terravox {

void define_slot_cell(Game& game) {
  game.items.define_craft_item(slot_cell_item, {.icon_texture = "formspec_cell.png"});
}

FormMarkup slot_cells(FormRect grid) {
  FormMarkup form;
  for (int column = 0; column < grid.width; ++column) {
    for (int row = 0; row < grid.height; ++row) {
      form.form_item_image({grid.x + column, grid.y + row, 1, 1}, slot_cell_item);
    }
  }
  return form;
}

FormMarkup list_on_cells(const FormLocation& location, std::string_view list, FormRect grid, int first_slot) {
  // The pictures go in before the list, so that the slots lie over them.
  FormMarkup form = slot_cells(grid);
  form.form_list(location, list, grid, first_slot);
  return form;
}

FormMarkup result_slot_on_cell(const FormLocation& location, std::string_view list, Vec2 slot, Vec2 picture) {
  constexpr double picture_size = 1.2;
  return FormMarkup()
      .form_item_image({picture.x, picture.y, picture_size, picture_size}, slot_cell_item)
      .form_list(location, list, {slot.x, slot.y, 1, 1});
}

}  // namespace terravox
