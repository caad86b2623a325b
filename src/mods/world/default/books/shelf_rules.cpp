/*
 * Supplies what shelves of different kinds share: the node type, the inventory lists and the form,
 * filled in from a `ShelfKind`. The permit handlers limit how many items may enter a list, and
 * once a change has happened the handlers call the update given to `shelf_node`, which is where a
 * shelf can redraw its form. The form shows two lists, the kind's own and a split slot for one
 * item, and both are sized by `size_shelf_lists`.
 */
#include "mods/world/default/books/shelf_rules.hpp"

#include "mods/world/default/containers/container_rules.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/inventories/inventory_events.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

/// Only items of the group go in, and into the split slot one at a time.
int permit_shelf_put(const InventoryTransfer& put, std::string_view group) {
  // A rating of 0 means the item is not in the group, and none of the pile is let in.
  if (put.pile.rating(group) == 0) return 0;
  return put.list == split_list ? 1 : put.pile.pile_count();
}

/// Into the split slot one at a time.
int permit_shelf_move(const InventoryMove& move) {
  // Needs no group test, because what moves within the shelf has passed the put test already. Ten
  // books moved towards the split slot become one.
  return move.to_list == split_list ? 1 : move.count;
}

/// Draws the cell behind each slot of a grid that begins one row down, and the outline on each empty one.
FormMarkup& add_shelf_slot_pictures(FormMarkup& form, std::span<const ItemPile> slots, int columns,
                                    std::string_view cell_picture, std::string_view outline) {
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    const int index = static_cast<int>(slot);
    // With 8 columns, slot 10 lands at column 2 and row 10 / 8 + 1 = 2. The division is between
    // integers, so it drops the remainder before 1.0 is added.
    const FormRect place{static_cast<double>(index % columns), index / columns + 1.0, 1, 1};
    form.form_image(place, cell_picture);
    // Added after the cell picture, so that the outline is drawn over it.
    if (slots[slot].pile_is_empty()) form.form_image(place, outline);
  }
  return form;
}

}  // namespace

// Takes the window by value: the additions land on a copy, and the caller's window can serve the
// next shelf.
FormMarkup shelf_form(FormMarkup window, const ShelfKind& kind, std::string_view title, std::span<const ItemPile> slots,
                      std::string_view cell_picture) {
  // The two ring entries link the shelf's own list with the player's main one for quick moves; the
  // split slot stays out of the ring.
  window.form_item_image({0, -0.1, 1, 1}, kind.node)
      .form_label({0.9, 0.1}, title)
      .form_list(loc_this_node, kind.list, {0, 1, shelf_columns, shelf_rows})
      .form_list(loc_this_node, split_list, {8, 3.14, 1, 1})
      .form_list_ring(loc_this_node, kind.list)
      .form_list_ring(loc_viewer, "main");
  return add_shelf_slot_pictures(window, slots, shelf_columns, cell_picture, kind.slot_outline);
}

void size_shelf_lists(Game& game, NodePos pos, const ShelfKind& kind) {
  const InventoryHandle inventory = game.map.node_metadata_at(pos).meta_node_inventory();
  inventory.inv_set_list_size(kind.list, shelf_slots);
  inventory.inv_set_list_size(split_list, 1);
}

NodeTypeDef shelf_node(const ShelfKind& kind, std::string title, const std::function<void(Game&, NodePos)>& update) {
  constexpr char wood[] = "default_wood.png";
  const std::string front = std::string(wood) + "^" + std::string(kind.front_picture);
  // The put handler outlives this call, so it captures a string of its own instead of relying on
  // `kind`.
  const std::string group(kind.group);
  // Generic in its last parameter, so one lambda serves moves, puts and takes, whose event types
  // differ.
  const auto after_change = [update](Game& game, NodePos pos, const auto&) { update(game, pos); };

  NodeTypeDef shelf{
      .item = {.item_title = std::move(title),
               .group_ratings = {{"cracky", 2}, {"choppy", 2}, {"oddly_breakable_by_hand", 1}, {"flammable", 3}}},
      .face_textures = {wood, wood, wood, wood, front, front},
      .param2_mode = Param2Mode::turn_facing,
      .is_ground_material = false,
      .node_sound_set = node_sound_wood_defaults(),
      .permit_inventory_move = [](Game&, NodePos, const InventoryMove& move) { return permit_shelf_move(move); },
      .permit_inventory_put = [group](Game&, NodePos,
                                      const InventoryTransfer& put) { return permit_shelf_put(put, group); },
      .handle_inventory_move = after_change,
      .handle_inventory_put = after_change,
      .handle_inventory_take = after_change,
  };
  guard_inventory(shelf);
  return shelf;
}

}  // namespace terravox
