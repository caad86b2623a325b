#include "tests/proof/item_ledger.hpp"

#include <algorithm>
#include <array>

#include "mods/building/itemframes/frame_display.hpp"
#include "mods/creatures/mobs_horse/horse_equipment.hpp"
#include "mods/creatures/mobs_horse/horse_tack.hpp"
#include "mods/creatures/mobs_water/fish.hpp"
#include "mods/mechanisms/carts/cart.hpp"
#include "mods/player/workbench/bench_lists.hpp"
#include "platform/items/inventories/inventory_handle.hpp"
#include "platform/objects/objects.hpp"

namespace terravox {
namespace {

/// Lists that show what could be made, or what the hand is, rather than holding anything.
constexpr std::array<std::string_view, 3> lists_of_no_items{"craftpreview", "hand", bench_lists::shapes};

constexpr std::string_view aquarium_prefix = "mobs_water:aquarium_fish_";
constexpr std::string_view empty_bucket = "bucket:bucket_empty";

void add_inventory(ItemCounts& counts, const Inventory& inventory) {
  for (const InventoryList& list : inventory.lists()) {
    if (std::ranges::find(lists_of_no_items, list.name) != lists_of_no_items.end()) continue;
    for (const ItemPile& pile : list.slots) add_pile(counts, pile);
  }
}

/// A framed item and a fish in an aquarium are kept in the node's fields and in its name.
void add_node_state(TestWorld& world, ItemCounts& counts, NodePos pos) {
  const std::string& name = world.name_at(pos);
  if (name == item_frame && !world.meta(pos, framed_item_key).empty()) {
    add_pile(counts, world.pile(world.meta(pos, framed_item_key)));
  }
  if (name.starts_with(aquarium_prefix)) counts[fish_name(name.substr(aquarium_prefix.size()))] += 1;
}

void add_horse_tack(ItemCounts& counts, const HorseTack& tack) {
  if (tack.saddle) counts[std::string(saddle_item)] += 1;
  if (tack.armor_item) counts[*tack.armor_item] += 1;
  if (tack.shoed) counts[*tack.shoed] += 1;
}

}  // namespace

void add_pile(ItemCounts& counts, const ItemPile& pile, int sign) {
  if (pile.pile_is_empty()) return;
  counts[pile.pile_item_name()] += sign * pile.pile_count();
  // A fish in a bucket is the bucket too, which it gives back when the fish goes into an aquarium.
  if (pile.pile_item_name().starts_with("mobs_water:fish_"))
    counts[std::string(empty_bucket)] += sign * pile.pile_count();
}

void add_counts(ItemCounts& counts, const ItemCounts& more, int sign) {
  for (const auto& [name, count] : more) counts[name] += sign * count;
}

ItemCounts without_zeros(const ItemCounts& counts) {
  ItemCounts kept;
  for (const auto& [name, count] : counts) {
    if (count != 0) kept.emplace(name, count);
  }
  return kept;
}

ItemCounts count_node_contents(TestWorld& world, const NodeArea& scene) {
  ItemCounts counts;
  scene.for_each([&](NodePos pos) {
    if (const Inventory* held = world.map().find_inventory(pos)) add_inventory(counts, *held);
    add_node_state(world, counts, pos);
  });
  return counts;
}

ItemCounts count_items(TestWorld& world, const NodeArea& scene, std::span<TestPlayer* const> players) {
  Game& game = world.game();
  ItemCounts counts = count_node_contents(world, scene);
  for (TestPlayer* player : players) {
    for (const InventoryLocation& location :
         {InventoryLocation(player->handle().id()), InventoryLocation(player->name() + "_armor"),
          InventoryLocation(player->name() + "_split")}) {
      add_inventory(counts, InventoryHandle(game.platform, location).inv_export());
    }
  }
  for (const std::string& item : world.dropped_items()) add_pile(counts, world.pile(item));
  counts[cart_name] += static_cast<int>(world.entities(cart_name).size());
  for (Entity* entity : game.objects.live_entity_tables()) {
    auto* mob = dynamic_cast<Mob*>(entity);
    if (const HorseTack* tack = mob ? mob->find_extension<HorseTack>() : nullptr) add_horse_tack(counts, *tack);
  }
  return without_zeros(counts);
}

}  // namespace terravox
