/*
 * Fills one chest from a fixed table: a row is taken or skipped as a whole, then each of its items
 * draws its own count. The draws come from the caller's generator in table order, so reordering
 * rows or items changes what a given seed yields.
 */
#include "mods/creatures/villages/construction/chest_loot.hpp"

#include <array>
#include <span>
#include <string_view>

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/world/default/containers/chest_forms.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

/// Items that go into a chest together, each with its own count.
struct LootRow {
  std::span<const std::string_view> items;
  int fewest;
  int most;
  /// One in this many chests gets the row.
  int chance;
};

constexpr std::array<std::string_view, 1> food{"default:apple"};
constexpr std::array<std::string_view, 2> supplies{"farming:bread", "default:steel_ingot"};
constexpr std::array<std::string_view, 5> tools{"default:pick_steel", "default:axe_steel", "fire:flint_and_steel",
                                                "bucket:bucket_empty", "default:sword_steel"};

// Apples have a chance of 1 and so are certain. A tools row comes up for one chest in three, and
// each tool in it then still draws 0 or 1.
constexpr std::array<LootRow, 3> loot{{
    {food, 1, 3, 1},
    {supplies, 1, 3, 2},
    {tools, 0, 1, 3},
}};

}  // namespace

void fill_chest(Game& game, SeededRandom& random, NodePos pos) {
  const InventoryHandle inventory = game.map.node_metadata_at(pos).meta_node_inventory();
  // The village builder calls this on a later server step, when the chest may no longer stand
  // there.
  if (!inventory.inv_has_list(chest_list)) return;

  for (const LootRow& row : loot) {
    if (!random.one_in(row.chance)) continue;
    for (const std::string_view item : row.items) {
      const int count = random.random_int_between(row.fewest, row.most);
      // A draw of 0 leaves the item out.
      if (count > 0) inventory.inv_insert(chest_list, game.items.make_item_pile(fmt::format("{} {}", item, count)));
    }
  }
}

}  // namespace terravox
