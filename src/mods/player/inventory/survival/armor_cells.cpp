/*
 * Builds the armor slots as two layers, outlines first and item lists after them, so that no
 * outline is drawn over a slot.
 */
#include "mods/player/inventory/survival/armor_cells.hpp"

#include "mods/player/gearward/armor_slots.hpp"

namespace terravox {

FormMarkup armor_cells(std::string_view player_name, const std::array<Vec2, 4>& places) {
  const FormLocation worn = loc_detached(armor_inventory_name(player_name));

  FormMarkup outlines;
  FormMarkup slots;
  for (int slot = 0; slot < armor_slot_count; ++slot) {
    // The slot number also indexes `places`, so `armor_slot_count` must not exceed 4.
    const FormRect rect{places[slot].x, places[slot].y, 1, 1};
    outlines.form_image(rect, armor_slot_picture(slot));
    slots.form_list(worn, armor_list, rect, slot);
  }
  return outlines.append(slots);
}

}  // namespace terravox
