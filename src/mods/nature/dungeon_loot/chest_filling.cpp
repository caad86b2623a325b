/*
 * Fills one chest from the loot table. Rows that apply at the chest's height and room kind are
 * sampled, each sampled row is turned into no, one or several piles, and the piles are then spread
 * over random slots. All draws come from the one generator passed in, so changing their order or
 * number changes what a given seed puts in the chest.
 */
#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/nature/dungeon_loot/dungeon_loot.hpp"
#include "mods/nature/dungeon_loot/random_sample.hpp"
#include "platform/map/map.hpp"
#include "platform/server/log.hpp"

namespace terravox {
namespace {

constexpr int chance_steps = 1000;
/// From a fifth to three quarters worn.
constexpr LootRange tool_wear{13107, 49151};

/// What one sampled row gives. The chance and count are drawn before the item is looked up, so a missing item
/// changes no later draw.
std::vector<ItemPile> piles_of(const Game& game, const LootEntry& entry, SeededRandom& random) {
  // A chance of 0.5 lets draws from 0 to 500 through and stops those from 501.
  const int chance_draw = random.random_int_between(0, chance_steps);
  if (static_cast<double>(chance_draw) / chance_steps > entry.chance) return {};
  const int amount = entry.count ? random.random_int_between(entry.count->min, entry.count->max) : 1;

  const ItemTypeDef* definition = game.items.find_item(entry.name);
  if (!definition) {
    game.log.warning("Registered loot item {} does not exist", entry.name);
    return {};
  }

  const ItemPile one = game.items.make_item_pile(entry.name);
  std::vector<ItemPile> piles;
  // Each tool is a pile of its own because each draws its own wear. Other items that do not stack
  // are split too, without wear, and the rest share one pile.
  if (definition->dig_capabilities) {
    for (int index = 0; index < amount; ++index) {
      piles.push_back(one);
      piles.back().pile_set_wear(random.random_int_between(tool_wear.min, tool_wear.max));
    }
  } else if (definition->max_pile_size == 1) {
    piles.assign(amount, one);
  } else {
    piles.push_back(one.with_count(amount));
  }
  return piles;
}

}  // namespace

void DungeonLoot::populate_chest(NodePos chest, SeededRandom& random, RoomKind kind) const {
  std::vector<LootEntry> rows = _internal_get_loot(chest.y, kind);
  const int sampled = std::min(static_cast<int>(rows.size()), STACKS_PER_CHEST_MAX);
  std::vector<ItemPile> piles;
  for (const LootEntry& row : random_sample(random, rows, sampled))
    std::ranges::move(piles_of(game_, row, random), std::back_inserter(piles));

  const InventoryHandle inventory = game_.map.node_metadata_at(chest).meta_node_inventory();
  const int slots = inventory.inv_list_size("main");
  // Without slots the draw below would have the empty range from 1 to 0.
  if (slots == 0) return;
  for (ItemPile& pile : piles) {
    const int slot = random.random_int_between(1, slots) - 1;
    // A filled slot is not overwritten; the pile then goes wherever the list has room.
    if (inventory.inv_slot("main", slot).pile_is_empty()) {
      inventory.inv_set_slot("main", slot, std::move(pile));
    } else {
      inventory.inv_insert("main", std::move(pile));
    }
  }
}

}  // namespace terravox
