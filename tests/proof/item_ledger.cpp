#include "tests/proof/item_ledger.hpp"

#include <algorithm>
#include <array>

#include "builtin/game/interaction/node_drops.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/building/itemframes/frame_display.hpp"
#include "mods/computers/laptop/apps/chess_app.hpp"
#include "mods/computers/laptop/hardware/carried_computer.hpp"
#include "mods/computers/laptop/laptop.hpp"
#include "mods/computers/laptop/os/kernova.hpp"
#include "mods/computers/laptop/printing/printer_queue.hpp"
#include "mods/creatures/mobs_horse/horse_equipment.hpp"
#include "mods/creatures/mobs_horse/horse_tack.hpp"
#include "mods/creatures/mobs_water/fish.hpp"
#include "mods/mechanisms/carts/cart.hpp"
#include "mods/player/workbench/bench_lists.hpp"
#include "platform/items/inventories/inventory_handle.hpp"
#include "platform/objects/objects.hpp"
#include "support/records/value_text.hpp"

namespace terravox {
namespace {

/// Lists that show what could be made, or what the hand is, or pieces of a game, rather than holding anything.
constexpr std::array<std::string_view, 4> lists_of_no_items{"craftpreview", "hand", bench_lists::shapes,
                                                            chess_board_list};

constexpr std::string_view aquarium_prefix = "mobs_water:aquarium_fish_";
constexpr std::string_view empty_bucket = "bucket:bucket_empty";

/// A printer's one slot shows one tray; it keeps the others, and what is left of the dye in use, in its system record.
void add_printer_trays(const ItemRegistry& items, ItemCounts& counts, const OsSystem& system) {
  for (const PrinterTray tray : {PrinterTray::output, PrinterTray::paper, PrinterTray::dye}) {
    if (tray != system.selected_view) add_pile(counts, tray_pile(items, system, tray));
  }
  counts[std::string(printer_ink)] += system.dye_count % dye_tenths_per_item;
}

void add_held_pile(const ItemRegistry& items, ItemCounts& counts, const ItemPile& pile);

/// A dug computer carries its medium, and its hard disk with the system record, in the item's metadata.
void add_carried_computer(const ItemRegistry& items, ItemCounts& counts, const ItemPile& pile) {
  const Value record = deserialize_value(pile.metadata().meta_read_text(carried_record_key));
  if (!record.is_table()) return;
  if (const std::optional<std::string_view> medium = record["removable_disk"].text()) {
    add_held_pile(items, counts, items.make_item_pile(*medium));
  }
  DeviceImage hard_disk = DeviceImage::from_value(record["hard_disk"]);
  if (hard_disk.has_store(os_store)) add_printer_trays(items, counts, hard_disk.store<OsSystem>(os_store));
}

void add_held_pile(const ItemRegistry& items, ItemCounts& counts, const ItemPile& pile) {
  add_pile(counts, pile);
  if (pile.metadata().meta_has(carried_record_key)) add_carried_computer(items, counts, pile);
}

void add_inventory(const ItemRegistry& items, ItemCounts& counts, const Inventory& inventory) {
  for (const InventoryList& list : inventory.lists()) {
    if (std::ranges::find(lists_of_no_items, list.name) != lists_of_no_items.end()) continue;
    for (const ItemPile& pile : list.slots) add_held_pile(items, counts, pile);
  }
}

/// A computer is the item that it yields when dug.
void add_standing_computer(TestWorld& world, ItemCounts& counts, NodePos pos) {
  Laptop* computers = world.find_mod<Laptop>();
  if (!computers || !computers->node_config(world.name_at(pos))) return;
  for (const ItemPile& pile : node_drop_list(world.game(), world.map().read_node(pos))) add_pile(counts, pile);
  const ItemRegistry& items = world.game().items;
  if (items.item_group_rating(world.name_at(pos), printer_group) == 0) return;
  const std::shared_ptr<Kernova> printer = computers->os_get(pos);
  if (const OsSystem* system = printer ? printer->sysdata() : nullptr) add_printer_trays(items, counts, *system);
}

/// What a node keeps beside its lists: a computer itself and a printer its other trays, a frame its item in the node's
/// fields, and an aquarium its fish in the node's name.
void add_node_state(TestWorld& world, ItemCounts& counts, NodePos pos) {
  add_standing_computer(world, counts, pos);
  const std::string& name = world.name_at(pos);
  if (name == item_frame && !world.meta(pos, framed_item_key).empty()) {
    add_held_pile(world.game().items, counts, world.pile(world.meta(pos, framed_item_key)));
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
    if (const Inventory* held = world.map().find_inventory(pos)) add_inventory(world.game().items, counts, *held);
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
      add_inventory(game.items, counts, InventoryHandle(game.platform, location).inv_export());
    }
  }
  for (const std::string& item : world.dropped_items()) add_held_pile(game.items, counts, world.pile(item));
  counts[cart_name] += static_cast<int>(world.entities(cart_name).size());
  for (Entity* entity : game.objects.live_entity_tables()) {
    auto* mob = dynamic_cast<Mob*>(entity);
    if (const HorseTack* tack = mob ? mob->find_extension<HorseTack>() : nullptr) add_horse_tack(counts, *tack);
  }
  return without_zeros(counts);
}

}  // namespace terravox
