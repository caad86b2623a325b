/*
 * Puts back what is left after a device has cooked an item or lit a piece of fuel. Both cases
 * write the rest of the pile to its slot and share one way out for a leftover: first the output
 * list, then the world.
 */
#include "mods/world/default/furnace/cooking_leftovers.hpp"

#include "builtin/game/interaction/dropping.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

// Takes the first leftover, or an empty pile if there is none.
ItemPile leftover_of(const CraftResult& result) {
  return result.leftovers.empty() ? ItemPile{} : result.leftovers.front();
}

}  // namespace

void replace_cooked_source(Game& game, NodePos pos, const InventoryHandle& inventory, const CraftResult& cooked) {
  // Of 3 milk buckets, 2 stay in the slot and the empty bucket goes to the output. Of a single one
  // nothing stays, so the bucket takes the slot.
  const ItemPile& rest = cooked.decremented_input.front();
  const ItemPile leftover = leftover_of(cooked);
  inventory.inv_set_slot(furnace_source_list, 0, rest.pile_is_empty() ? leftover : rest);
  if (!rest.pile_is_empty()) put_out_leftover(game, pos, inventory, leftover);
}

void replace_burnt_fuel(Game& game, NodePos pos, const InventoryHandle& inventory, const CraftResult& fuel) {
  inventory.inv_set_slot(furnace_fuel_list, 0, fuel.decremented_input.front());
  put_out_leftover(game, pos, inventory, leftover_of(fuel));
}

void put_out_leftover(Game& game, NodePos pos, const InventoryHandle& inventory, const ItemPile& leftover) {
  if (leftover.pile_is_empty()) return;
  const ItemPile rest = inventory.inv_insert(furnace_output_list, leftover);
  if (rest.pile_is_empty()) return;

  // Looks for air within one node of the cell above, and falls back on that cell itself.
  const auto opening = game.map.find_nearby_node(pos.above(), 1, game.items.make_matcher({"air"}));
  toss_item(game, opening.value_or(pos.above()).center(), rest);
}

}  // namespace terravox
