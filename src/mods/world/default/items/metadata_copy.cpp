/*
 * Lets players copy an item's metadata by crafting it together with a blank ingredient; the
 * original returns to the grid.
 */
#include "mods/world/default/items/metadata_copy.hpp"

#include "builtin/game/handlers.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

void copy_last_original(ItemPile& crafted, const CraftEvent& craft) {
  // Counts down, so of several originals the one in the highest slot is copied. The signed index
  // lets an empty grid end the loop at once.
  for (int slot = static_cast<int>(craft.old_grid.size()) - 1; slot >= 0; --slot) {
    const ItemPile& original = craft.old_grid[slot];
    if (original.type() != crafted.type()) continue;

    crafted.metadata() = original.metadata();
    craft.inventory.inv_set_slot("craft", slot, original);
    return;
  }
}

}  // namespace

void register_craft_metadata_copy(Game& game, const std::string& ingredient, const std::string& result) {
  game.crafts.define_recipe(AnyOrderRecipe{result, {ingredient, result}});
  game.handlers.add_craft_handler([result](ItemPile& crafted, const CraftEvent& craft) -> PileResult {
    // Runs for any recipe with this result; without an original in the grid, nothing changes.
    if (crafted.is(result)) copy_last_original(crafted, craft);
    return std::nullopt;
  });
}

}  // namespace terravox
