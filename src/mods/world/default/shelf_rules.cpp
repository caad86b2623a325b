/*
 * Decides how many items may enter a shelf's slots, and draws the pictures behind its grid.
 */
#include "mods/world/default/shelf_rules.hpp"

#include "mods/world/default/container_rules.hpp"

namespace terravox {

// Zero refuses the put. Five fitting items give 1 for the split slot and 5 for another list.
int permit_shelf_put(const InventoryTransfer& put, std::string_view group) {
  if (put.pile.rating(group) == 0) return 0;
  return put.list == split_list ? 1 : put.pile.pile_count();
}

int permit_shelf_move(const InventoryMove& move) {
  return move.to_list == split_list ? 1 : move.count;
}

FormMarkup& add_shelf_slot_pictures(FormMarkup& form, std::span<const ItemPile> slots, int columns,
                                    std::string_view cell_picture, std::string_view outline) {
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    const int index = static_cast<int>(slot);
    // The row is an integer division: with 4 columns, slot 5 lands at x 1, y 2.
    const FormRect place{static_cast<double>(index % columns), index / columns + 1.0, 1, 1};
    form.form_image(place, cell_picture);
    if (slots[slot].pile_is_empty()) form.form_image(place, outline);
  }
  return form;
}

}  // namespace terravox
