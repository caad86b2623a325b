/*
 * Runs the computers of the full game, loaded with load_all_mods, instead of the small test
 * machines. The tests follow a computer through its life as a node and as an item: crafted,
 * placed, switched on, dug up, carried and placed again. What a computer keeps on the way depends
 * on how it starts: a laptop resumes its running app, while a desktop starts afresh and keeps what
 * is on its hard disk. An item with an older record must restore as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/computers/laptop/hardware/carried_computer.hpp"
#include "mods/computers/laptop/laptop.hpp"
#include "mods/computers/laptop/os/kernova.hpp"
#include "mods/load_order.hpp"
#include "platform/forms/parsed_form.hpp"
#include "support/records/value_text.hpp"
#include "support/text/color.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class HardwareTest : public ::testing::Test {
 protected:
  // Looks the mod up at each call, so it also works after a restart.
  std::shared_ptr<Kernova> os(NodePos pos) { return world.mod<Laptop>().os_get(pos); }
  std::string form(NodePos pos) { return world.meta(pos, node_form); }
  void punch_to(TestPlayer& player, NodePos pos, std::string_view variant) {
    for (int punches = 0; punches < 3 && world.name_at(pos) != variant; ++punches) player.punch(pos);
    ASSERT_EQ(world.name_at(pos), variant);
  }
  // The computer must be running with its launcher on screen. The settings app is left open, which
  // the tests that dig or restart rely on. Rows count from 1, and a row's theme depends on the
  // machine's list: "4" gives Cubic on the core, "2" gives Clouds on the cube.
  void apply_theme(TestPlayer& player, NodePos pos, std::string_view row) {
    player.right_click(pos);
    player.press("launcher_settings");
    player.submit({{"sel_theme", "CHG:" + std::string(row) + ":1"}});
    player.press("theme_apply");
  }
  // Despite the name, these are the captions of buttons, without colour codes.
  std::vector<std::string> labels(NodePos pos) {
    std::vector<std::string> captions;
    for (const auto& button : parse_form(form(pos)).buttons) captions.push_back(strip_color_codes(button.caption));
    return captions;
  }
  /// Digs the computer and gives the one item it yields.
  std::string dig_up(NodePos pos) {
    ann.hold("");
    ann.dig(pos);
    const std::vector<std::string> dropped = world.dropped_items();
    // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value.
    // That is why an empty result is handled below.
    EXPECT_EQ(dropped.size(), 1u);
    return dropped.empty() ? "" : dropped.front();
  }

  // Must stay above ann, which is created from it.
  TestWorld world{{.mods = load_all_mods, .on_disk = true}};
  TestPlayer& ann = world.join("ann");
};

TEST_F(HardwareTest, ACraftedLaptopStartsClosedAndTwoPunchesShowItsDesktopInItsThemeAfterARestartToo) {
  ann.grant("creative");
  // The nine items fill the three by three grid row by row.
  EXPECT_EQ(ann.craft({"dye:red", "default:glass", "dye:red", "default:tin_ingot", "basic_materials:ic",
                       "default:copper_ingot", "basic_materials:plastic_sheet", "basic_materials:energy_crystal_simple",
                       "basic_materials:plastic_sheet"}),
            "laptop:core_closed");
  const NodePos laptop = ann.place("laptop:core_closed", {1, 0, 0});
  EXPECT_EQ(world.meta(laptop, hover_text), "CP Core");
  EXPECT_EQ(form(laptop), "");

  punch_to(ann, laptop, "laptop:core_open_on");
  EXPECT_EQ(world.map().read_node(laptop).definition()->light_emission, 4);
  EXPECT_THAT(form(laptop), HasSubstr("laptop_theme_red_desktop_background.png"));
  EXPECT_THAT(labels(laptop), Contains("Settings"));

  apply_theme(ann, laptop, "4");
  world.restart();
  TestPlayer& again = world.join("ann");
  again.right_click(laptop);
  // The settings' own button shows that the app open before the restart is open again, not just
  // that the theme was kept.
  EXPECT_THAT(again.form().buttons, Contains(::testing::Field(&ParsedForm::Button::name, "theme_apply")));
  EXPECT_THAT(form(laptop), HasSubstr("laptop_theme_cubic_app_background.png"));
}

TEST_F(HardwareTest, ADugLaptopCarriesItsRunningAppAndItsThemeIntoTheNextPlace) {
  const NodePos first = ann.place("laptop:core_closed", {1, 0, 0});
  punch_to(ann, first, "laptop:core_open_on");
  apply_theme(ann, first, "4");
  // Picks Basic without applying it. The carried computer now holds two different values, Cubic as
  // its theme and Basic as the preview, and both are checked after placing.
  ann.submit({{"sel_theme", "CHG:1:1"}});

  const std::string carried = dig_up(first);
  // The computer was dug while "open_on" but yields the closed variant, one item with no wear.
  EXPECT_THAT(carried, HasSubstr("laptop:core_closed 1 0"));
  EXPECT_THAT(carried, HasSubstr("laptop_metadata"));

  ann.hold(carried);
  const NodePos second = ann.place(ann.wielded(), {3, 0, 0});
  EXPECT_EQ(ann.wielded(), "");
  EXPECT_EQ(world.name_at(second), "laptop:core_closed");
  // The saved state comes along, yet nothing shows until the computer is switched on.
  EXPECT_EQ(form(second), "");
  punch_to(ann, second, "laptop:core_open_on");
  EXPECT_EQ(os(second)->sysram().current_app, "launcher_settings");
  EXPECT_EQ(os(second)->theme().name(), "Cubic");
  EXPECT_THAT(form(second), HasSubstr("laptop_theme_basic_desktop_background.png"));
}

TEST_F(HardwareTest, ACarriedDesktopStartsAFreshDesktopButKeepsItsHardDisk) {
  const NodePos cube = ann.place("laptop:cube_off", {1, 0, 0});
  punch_to(ann, cube, "laptop:cube_on");
  EXPECT_EQ(os(cube)->theme().name(), "Basic");
  apply_theme(ann, cube, "2");

  ann.hold(dig_up(cube));
  const NodePos placed = ann.place(ann.wielded(), {3, 0, 0});
  punch_to(ann, placed, "laptop:cube_on");
  // The settings were open when the cube was dug, but switching it on is a cold start and leads to
  // the launcher. The theme is still Clouds.
  EXPECT_EQ(os(placed)->sysram().current_app, "launcher");
  EXPECT_EQ(os(placed)->theme().name(), "Clouds");
}

TEST_F(HardwareTest, OnlyTheMediumSlotHasDefaultsAndNoPlainItemIsAMedium) {
  const NodePos fruit = ann.place("laptop:fruit_zero_off", {1, 0, 0});
  punch_to(ann, fruit, "laptop:fruit_zero_on");
  // Creates a list named "board" directly in the node's inventory, to show that the rules of the
  // "main" slot do not reach other lists.
  const InventoryHandle inventory = world.map().node_metadata_at(fruit).meta_node_inventory();
  inventory.inv_set_list_size("board", 1);
  inventory.inv_set_slot("board", 0, world.pile("default:stick"));

  ann.hold("default:stick");
  // A punch with an item in hand switches the computer off like any other punch.
  ann.punch(fruit);
  EXPECT_EQ(world.name_at(fruit), "laptop:fruit_zero_off");
  // The stick stays where it is: a player can't take from this list.
  ann.take(fruit, "board");
  EXPECT_EQ(world.slot(fruit, "board"), "default:stick");
  // Dirt is no medium, so the slot refuses it and remains empty.
  ann.put("default:dirt", fruit, "main");
  EXPECT_EQ(world.slot(fruit, "main"), "");
}

TEST_F(HardwareTest, AnItemOfTheOlderRecordRestoresTheFieldsAndListsAsTheyWere) {
  // The record is written by hand as text. Its laptop_appdata field is itself a text holding a
  // table, hence the escaped quotes; the two literals join into one string.
  ItemPile older = world.pile("laptop:portable_workstation_2_closed");
  older.metadata().meta_put_text(carried_record_key,
                                 R"(return {fields={laptop_appdata="return {os={theme=\"Blue\"}}",hover_text="Old"},)"
                                 R"(invlist={main={"default:stick 3"}}})");
  ann.hold(older.pile_to_text());
  const NodePos placed = ann.place(ann.wielded(), {1, 0, 0});

  EXPECT_EQ(ann.wielded(), "");
  EXPECT_EQ(world.meta(placed, hover_text), "Old");
  // Restoring puts the stored list back as it was, with three sticks in the slot for media.
  EXPECT_EQ(world.slot(placed, "main"), "default:stick 3");
  EXPECT_EQ(os(placed)->theme().name(), "Blue");
  EXPECT_EQ(world.name_at(placed), "laptop:portable_workstation_2_closed");
  // The name "laptop:laptop_open_on" still resolves to the present node, so items under it remain
  // usable.
  EXPECT_TRUE(world.game().items.make_item_pile("laptop:laptop_open_on").is("laptop:portable_workstation_2_open_on"));
}

}  // namespace
}  // namespace terravox
