/*
 * Plays with a laptop and a printer at two fixed places, for tests that count items before and
 * after. define_fixture has to run first, as it registers the printer and the disk that the rest
 * uses; set_up then places both devices and switches them on. Each call of act either puts back a
 * missing device or rolls one of six moves, and the moves that need a running device go through
 * switch_on. in_ledger_units converts the counts so that printing a page leaves them unchanged.
 */
#include "tests/proof/scene_computers.hpp"

#include <algorithm>
#include <utility>

#include "builtin/game/items/item_registry.hpp"
#include "mods/computers/laptop/laptop.hpp"
#include "mods/computers/laptop/os/kernova.hpp"
#include "mods/computers/laptop/printing/print_dialog.hpp"
#include "mods/computers/laptop/printing/printer_queue.hpp"

namespace terravox {
namespace {

constexpr NodePos computer{-1, 0, -3};
constexpr NodePos printer{1, 0, -3};
constexpr char computer_off[] = "laptop:core_closed";
constexpr char computer_on[] = "laptop:core_open_on";
constexpr char printer_off[] = "proof_fixture:printer_off";
constexpr char printer_on[] = "proof_fixture:printer_on";
constexpr char disk[] = "proof_fixture:disk";
constexpr std::string_view computer_stock[] = {"default:paper 30", "dye:black 3", disk};
/// What the totals count dye in.
constexpr char dye_tenths[] = "tenths of dye:black";
constexpr int hotbar_slots = 8;
constexpr int punches_to_power_on = 3;

// A failed move counts as nothing; wants_gathering comes only from place, when the player lacks
// the device.
SceneComputers::Move made_if(bool done) {
  return done ? SceneComputers::Move::made : SceneComputers::Move::nothing;
}

void define_printing(Laptop& laptop) {
  HardwareVariant off{.node = {.render_style = RenderStyle::box_shape, .param2_mode = Param2Mode::turn_facing},
                      .hw_state = HardwareState::power_off};
  off.node.item.group_ratings = {{std::string(printer_group), 1}, {"oddly_breakable_by_hand", 1}};
  HardwareVariant on = off;
  on.hw_state = HardwareState::power_on;
  laptop.register_hardware("proof_fixture:printer", {.description = "Printer",
                                                     .infotext = "Printer",
                                                     .sequence = {"off", "on"},
                                                     .node_defs = {{"off", off}, {"on", on}},
                                                     .custom_launcher = "printer_launcher",
                                                     .hw_capabilities = {"hdd"}});
  ItemRegistry& items = laptop.game.items;
  items.define_craft_item(disk,
                          {.item_title = "Disk", .max_pile_size = 1, .group_ratings = {{"laptop_removable_usb", 1}}});
  items.define_craft_item(":" + std::string(printed_page_item), {.item_title = "Printed page", .max_pile_size = 1});
}

}  // namespace

void SceneComputers::define_fixture(ModLoader& mods) {
  // The laptop mod must be loaded by now, since the result is used without a null test. The
  // fixture keeps a reference to it.
  Laptop& laptop = *mods.find<Laptop>();
  mods.load("proof_fixture", [&laptop](Game&) { define_printing(laptop); });
}

std::span<const std::string_view> SceneComputers::stock() {
  return computer_stock;
}

// A page counts as one paper and one tenth of dye. With 30 paper and 7 ink, printing two pages
// leaves 28 paper, 5 ink and 2 pages, which again comes to 30 paper and 7 tenths.
ItemCounts SceneComputers::in_ledger_units(ItemCounts counts) {
  const int pages = std::exchange(counts[std::string(printed_page_item)], 0);
  const int dye_items = std::exchange(counts[std::string(dye_item)], 0);
  const int ink = std::exchange(counts[std::string(printer_ink)], 0);
  counts[std::string(paper_item)] += pages;
  counts[dye_tenths] += dye_items * dye_tenths_per_item + ink + pages;
  return without_zeros(counts);
}

// Passes over items that would be placed, and over the disk, because punching the computer with it
// is a move of its own in act. Only the hotbar is searched, and a pile without a definition counts
// as plain.
bool SceneComputers::wield_plain_item(TestPlayer& player) {
  const std::vector<ItemPile> main = player.inventory().inv_list("main");
  for (int index = 0; index < std::min<int>(main.size(), hotbar_slots); ++index) {
    const ItemTypeDef* definition = main[index].pile_definition();
    const bool places = definition && (definition->item_kind == ItemKind::node || definition->handle_place);
    if (!places && !main[index].is(disk)) return static_cast<bool>(player.client().select_slot(index));
  }
  return false;
}

void SceneComputers::set_up(TestPlayer& player) {
  player.place(computer_off, computer);
  player.place(printer_off, printer);
  switch_on(player, computer, computer_on);
  switch_on(player, printer, printer_on);
}

// The printer counts as well, being registered as laptop hardware, so dig can ask this of either
// place.
bool SceneComputers::is_computer(NodePos pos) {
  return world_.mod<Laptop>().node_config(world_.name_at(pos)) != nullptr;
}

SceneComputers::Move SceneComputers::act(TestPlayer& player, bool has_blasted) {
  // After a blast a missing device stays missing. Before it, a device is put back without a roll,
  // the computer first and one per call.
  if (!has_blasted && world_.name_at(computer) == "air") return place(player, computer, computer_off);
  if (!has_blasted && world_.name_at(printer) == "air") return place(player, printer, printer_off);
  switch (random_.random_int_between(0, 5)) {
    case 0:
      return made_if(player.client().wield_item(disk) && player.punch(computer));
    case 1:
      return made_if(static_cast<bool>(player.take(computer, medium_list)));
    case 2:
      return print(player);
    case 3:
      return feed_printer(player);
    case 4:
      return dig(player);
    default:
      return take_page(player);
  }
}

bool SceneComputers::switch_on(TestPlayer& player, NodePos pos, std::string_view on) {
  // This comes before the look at the node, so even a device that is already on needs a plain item
  // in the hotbar. On success the player still holds that item for the clicks that follow.
  if (!wield_plain_item(player)) return false;
  for (int punches = 0; punches < punches_to_power_on && world_.name_at(pos) != on; ++punches) player.punch(pos);
  return world_.name_at(pos) == on;
}

/// As an app asks for it: the dialog opens on the laptop, and the player picks the printer and prints.
SceneComputers::Move SceneComputers::print(TestPlayer& player) {
  if (!switch_on(player, computer, computer_on) || !switch_on(player, printer, printer_on)) return Move::nothing;
  print_file_dialog(*world_.mod<Laptop>().os_get(computer), {.text = "Notes"});
  player.right_click(computer);
  player.press("scan");
  // Reports a change of selection to row 1, column 1, which picks the first printer listed; the
  // scan has to come before it.
  player.submit({{"printers", "CHG:1:1"}});
  player.press("print");
  return Move::nothing;
}

/// The printer's slot takes paper while it shows the paper tray, and dye while it shows the dye tray; it prints only
/// while it shows the output tray.
SceneComputers::Move SceneComputers::feed_printer(TestPlayer& player) {
  const bool paper = random_.one_in(2);
  if (!switch_on(player, printer, printer_on)) return Move::nothing;
  player.right_click(printer);
  player.press(paper ? "view_paper" : "view_dye");
  const std::vector<ItemPile> main = player.inventory().inv_list("main");
  const auto found =
      std::ranges::find_if(main, [&](const ItemPile& pile) { return pile.is(paper ? paper_item : dye_item); });
  bool moved = false;
  if (found != main.end()) {
    const SlotAddress own{player.handle().id(), "main", static_cast<int>(found - main.begin())};
    const SlotAddress tray{printer, std::string(medium_list)};
    moved = static_cast<bool>(player.client().move_items(own, tray, random_.random_int_between(1, 5)));
  }
  // One time in four the paper or dye tray stays in view, and the printer waits until a later move
  // presses view_out.
  if (!random_.one_in(4)) player.press("view_out");
  return made_if(moved);
}

SceneComputers::Move SceneComputers::take_page(TestPlayer& player) {
  if (!switch_on(player, printer, printer_on)) return Move::nothing;
  player.right_click(printer);
  // The trays share one list, so without this the player could take paper or dye instead of a
  // page.
  player.press("view_out");
  return made_if(static_cast<bool>(player.take(printer, medium_list)));
}

/// Placed again, a computer is off, and takes up what its item carried.
SceneComputers::Move SceneComputers::place(TestPlayer& player, NodePos pos, std::string_view item) {
  if (!player.client().wield_item(item)) return Move::wants_gathering;
  // Aims at the node below, with pos as the free place against it, so the device ends up at pos.
  return made_if(static_cast<bool>(player.client().right_click(AimTarget::at_node(pos.below(), pos))));
}

SceneComputers::Move SceneComputers::dig(TestPlayer& player) {
  const NodePos pos = random_.one_in(2) ? computer : printer;
  return made_if(is_computer(pos) && wield_plain_item(player) && player.dig(pos));
}

}  // namespace terravox
