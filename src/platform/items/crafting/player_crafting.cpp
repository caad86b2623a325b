/*
 * Crafts from a player's grid and keeps the preview slot in step with it. Each craft matches the
 * grid, checks for room, writes back the reduced grid, and only then calls the game's hook and
 * hands out the product. craft_from_grid repeats this until the count is reached or a craft is
 * refused.
 */
#include "platform/game_hooks.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/items/inventories/inventory_moves.hpp"
#include "platform/objects/objects.hpp"

namespace terravox {
namespace {

constexpr int grid_width = 3;

/// Lays each leftover into the cell that it came from, and gives those for which there is no room there.
std::vector<ItemPile> return_leftovers_to_cells(CraftResult& craft) {
  std::vector<ItemPile> displaced;
  for (std::size_t index = 0; index < craft.leftovers.size(); ++index) {
    ItemPile& cell = craft.decremented_input[craft.leftover_cells[index]];
    displaced.push_back(cell.pile_add(craft.leftovers[index]));
  }
  return displaced;
}

Outcome craft_once(Platform& platform, PlayerHandle player) {
  const InventoryHandle inventory = player.player_inventory_handle();
  const std::vector<ItemPile> grid = inventory.inv_list("craft");
  CraftResult craft = platform.crafts.evaluate_recipe(CraftMethod::normal, grid_width, grid);
  if (craft.item.pile_is_empty()) return Outcome::refused("no such recipe");
  if (!inventory.inv_has_room("main", craft.item)) return Outcome::refused("no room");

  // Read now, since a craft handler may send the player away.
  const Vec3 position = player.obj_position();
  const auto give_or_drop = [&](const ItemPile& pile) {
    // What does not fit lands at the player's position. The room check cannot rule this out: it
    // covers neither leftovers nor a different pile from on_craft.
    platform.objects.drop_item_at(position, inventory.inv_insert("main", pile));
  };

  const std::vector<ItemPile> displaced = return_leftovers_to_cells(craft);
  // on_craft expects the grid to be used up already, so this comes first; the hook still gets the
  // old cells from the copy in grid.
  inventory.inv_replace_list("craft", craft.decremented_input);
  give_or_drop(platform.hooks.on_craft(std::move(craft.item), player, grid, inventory));
  for (const ItemPile& leftover : displaced) give_or_drop(leftover);
  return Outcome::done();
}

}  // namespace

Outcome craft_from_grid(Platform& platform, PlayerHandle player, int times) {
  if (times < 1) return Outcome::refused("nothing to craft");

  // The first outcome is the answer: if ten are asked for and the fifth is refused, four are made
  // and the result is still success.
  Outcome first = craft_once(platform, player);
  int remaining = first ? times - 1 : 0;
  while (remaining > 0 && craft_once(platform, player)) --remaining;
  refresh_craft_preview(platform, player);
  return first;
}

void refresh_craft_preview(Platform& platform, PlayerHandle player) {
  const InventoryHandle inventory = player.player_inventory_handle();
  const std::vector<ItemPile> grid = inventory.inv_list("craft");
  ItemPile preview = platform.crafts.evaluate_recipe(CraftMethod::normal, grid_width, grid).item;
  if (!preview.pile_is_empty()) preview = platform.hooks.on_craft_preview(std::move(preview), player, grid, inventory);
  // Written even when empty, which clears the preview of a grid that no longer matches.
  inventory.inv_set_slot("craftpreview", 0, std::move(preview));
}

}  // namespace terravox
