#pragma once

#include <span>
#include <string_view>

#include "platform/forms/form_markup.hpp"
#include "platform/items/inventory_events.hpp"
#include "platform/items/item_pile.hpp"

namespace terravox {

// A shelf holds one kind of item in a grid of slots, and has a split slot beside it.

/// Only items of the group go in, and into the split slot one at a time.
int permit_shelf_put(const InventoryTransfer& put, std::string_view group);

/// Into the split slot one at a time.
int permit_shelf_move(const InventoryMove& move);

/// Draws the cell behind each slot of a grid that begins one row down, and the outline of the item it takes on each
/// empty one.
FormMarkup& add_shelf_slot_pictures(FormMarkup& form, std::span<const ItemPile> slots, int columns,
                                    std::string_view cell_picture, std::string_view outline);

}  // namespace terravox
