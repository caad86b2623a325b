/*
 * Crafts the recipe in the player's grid repeatedly, then logs the number of crafts. craft_all
 * evaluates the grid once and picks a path: plain recipes are worked out in bulk with one change
 * of the grid, while those with metadata or leftovers are crafted one at a time, with a fresh
 * evaluation before each craft.
 */
#include "mods/player/workbench/craft_all.hpp"

#include <algorithm>
#include <utility>

#include "builtin/game/handlers.hpp"
#include "builtin/game/interaction/dropping.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/server/log.hpp"

namespace terravox {
namespace {

constexpr std::string_view grid_list = "craft";
constexpr int grid_width = 3;
// Ends the loop even when the grid keeps giving the same item.
constexpr int max_single_crafts = 201;

enum class CraftHandlers { skip, run };

bool carries_metadata(const ItemPile& pile) {
  return !pile.metadata().empty();
}

int smallest_count(std::span<const ItemPile> grid) {
  int smallest = max_item_count;
  for (const ItemPile& pile : grid) {
    if (!pile.pile_is_empty()) smallest = std::min(smallest, pile.pile_count());
  }
  return smallest;
}

/// Looks at the grid anew, since the craft before may have changed what it gives.
bool craft_once(Game& game, PlayerHandle player, const ItemPile& expected, CraftHandlers handlers) {
  const InventoryHandle inventory = player.player_inventory_handle();
  const std::vector<ItemPile> grid = inventory.inv_list(grid_list);
  CraftResult craft = game.crafts.evaluate_recipe(CraftMethod::normal, grid_width, grid);
  // Compares the plain recipe result, before a handler can change it, with the first one, so the
  // loop stops as soon as the grid gives something else.
  if (craft.item != expected) return false;

  // The used-up grid goes in first, so the handlers see an inventory in which the craft has
  // happened; they get the grid from before beside it.
  inventory.inv_replace_list(grid_list, craft.decremented_input);
  if (handlers == CraftHandlers::run) {
    craft.item = game.handlers.apply_craft_handlers(std::move(craft.item), {player, grid, inventory});
  }
  give_or_drop(game, player, std::move(craft.item));
  for (ItemPile& leftover : craft.leftovers) give_or_drop(game, player, std::move(leftover));
  return true;
}

/// Gives how often it crafted.
int craft_one_at_a_time(Game& game, PlayerHandle player, const ItemPile& expected, CraftHandlers handlers) {
  int times = 0;
  while (times < max_single_crafts && craft_once(game, player, expected, handlers)) ++times;
  return times;
}

/// Gives how often it crafted.
int craft_in_bulk(Game& game, PlayerHandle player, std::vector<ItemPile> grid, const ItemPile& result) {
  const int times = smallest_count(grid);
  // One craft uses one item of each filled cell, so the smallest pile sets the number.
  for (ItemPile& pile : grid) pile.pile_take(times);
  player.player_inventory_handle().inv_replace_list(grid_list, grid);

  const std::int64_t full_pile = result.pile_max_count();
  // Hands out full piles and then the rest: 4 items times 60 crafts with piles of 99 give 99, 99
  // and 42. The product is 64 bits wide so that it cannot overflow.
  for (std::int64_t left = std::int64_t{result.pile_count()} * times; left > 0; left -= full_pile) {
    give_or_drop(game, player, result.with_count(static_cast<int>(std::min(left, full_pile))));
  }
  return times;
}

}  // namespace

void craft_all(Game& game, PlayerHandle player) {
  std::vector<ItemPile> grid = player.player_inventory_handle().inv_list(grid_list);
  const CraftResult first = game.crafts.evaluate_recipe(CraftMethod::normal, grid_width, grid);
  if (first.item.pile_is_empty()) return;

  // Only a handler can carry metadata over to the result, such as the text of a book that is copied.
  const auto handlers = std::ranges::any_of(grid, carries_metadata) ? CraftHandlers::run : CraftHandlers::skip;
  const int times = handlers == CraftHandlers::skip && first.leftovers.empty()
                        ? craft_in_bulk(game, player, std::move(grid), first.item)
                        : craft_one_at_a_time(game, player, first.item, handlers);

  game.log.action("player {} crafts {}x {}", player.player_login_name(), times, first.item.pile_to_text());
}

}  // namespace terravox
