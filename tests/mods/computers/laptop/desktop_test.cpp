/*
 * Checks the desktop and its settings app on two machines of different versions. The tests press
 * buttons through the player's form, then compare the form stored in the node with the state of
 * the running system. A theme goes through two stages here: picking a row changes the preview, and
 * applying it changes the system's theme, which then has to survive a restart.
 */
#include "platform/forms/parsed_form.hpp"
#include "support/text/color.hpp"
#include "tests/mods/computers/laptop/computer_test.hpp"

namespace terravox {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class DesktopTest : public ComputerTest {
 protected:
  // Reads the first column of the first table. at(0) throws when the form has no table, so the
  // settings must be showing.
  std::vector<std::string> theme_rows(NodePos pos) {
    const ParsedForm form = parse_form(world.meta(pos, node_form));
    std::vector<std::string> rows;
    for (const auto& row : form.tables.at(0).rows) rows.push_back(row.at(0));
    return rows;
  }
  // Rows count from 1: on the lid, 4 is "Cubic". The event goes to the form ann has open, so open
  // the settings first.
  void pick_theme_row(int row) { ann.submit({{"sel_theme", "CHG:" + std::to_string(row) + ":1"}}); }

  const NodePos lid = ann.place("computer_fixture:lid_closed", {1, 0, 0});
  const NodePos box = ann.place("computer_fixture:box_off", {3, 0, 0});
};

TEST_F(DesktopTest, TheDesktopStartsOnlyTheAppsItListsAndItsPowerButtonOnlyClosesTheForm) {
  punch_to(lid, "computer_fixture:lid_open_on");
  EXPECT_THAT(buttons(lid),
              ElementsAre("calculator", "calculator", "chessora", "chessora", "launcher_settings", "launcher_settings",
                          "tilefall", "tilefall", "tntsweeper", "tntsweeper", "os_clock", "close_window"));
  const ParsedForm desktop = parse_form(world.meta(lid, node_form));
  EXPECT_EQ(strip_color_codes(desktop.find_button("launcher_settings", "Settings")->caption), "Settings");
  EXPECT_EQ(desktop.find_button("launcher_settings")->tooltip, "Desktop settings.");
  EXPECT_EQ(strip_color_codes(desktop.find_button("os_clock")->caption), "time %c");
  EXPECT_EQ(desktop.find_button("close_window")->tooltip, "Power Off");

  // None of these may start anything: the launcher itself, an internal view, an unknown name and
  // the clock, which is a button but no app.
  for (const std::string_view field : {"launcher", "os:power_off", "missing", "os_clock"}) {
    press(lid, field);
    EXPECT_EQ(current_app(lid), "launcher") << field;
  }
  // The client's form closes while the computer keeps running, so the next press can open it
  // again.
  press(lid, "close_window");
  EXPECT_FALSE(ann.client().open_form());
  EXPECT_EQ(current_app(lid), "launcher");

  press(lid, "launcher_settings");
  EXPECT_EQ(title(lid), "Desktop settings.");
  // An app started from the desktop leaves the stack empty, as the launcher is not recorded as a
  // place to return to.
  EXPECT_THAT(os(lid)->sysram().stack, IsEmpty());
}

TEST_F(DesktopTest, SettingsOfferTheThemesOfTheVersionAndApplyOnlyWhatWasPicked) {
  punch_to(box, "computer_fixture:box_on");
  press(box, "launcher_settings");
  EXPECT_THAT(theme_rows(box), ElementsAre("Basic", "Clouds", "Freedom"));
  ann.press("os_exit");
  EXPECT_THAT(buttons(box), Not(Contains("chessora")));

  punch_to(lid, "computer_fixture:lid_open_on");
  press(lid, "launcher_settings");
  EXPECT_THAT(theme_rows(lid),
              ElementsAre("Basic", "Blue", "Clouds", "Cubic", "Freedom", "Fruit", "Magma", "Red", "Snow Pines"));
  // The preview already shows Cubic while the system's theme is still Red.
  pick_theme_row(4);
  EXPECT_THAT(world.meta(lid, node_form), HasSubstr("laptop_theme_cubic_desktop_background.png"));
  EXPECT_EQ(os(lid)->theme().name(), "Red");

  // Leaving and reopening the settings keeps the pick, so applying works without picking again.
  ann.press("os_exit");
  press(lid, "launcher_settings");
  EXPECT_THAT(world.meta(lid, node_form), HasSubstr("laptop_theme_cubic_desktop_background.png"));
  ann.press("theme_apply");
  EXPECT_EQ(os(lid)->theme().name(), "Cubic");
  EXPECT_THAT(world.meta(lid, node_form), HasSubstr("laptop_theme_cubic_app_background.png"));

  // The list has nine rows, so row 12 picks nothing and applying leaves Cubic in place.
  pick_theme_row(12);
  ann.press("theme_apply");
  EXPECT_EQ(os(lid)->theme().name(), "Cubic");
}

TEST_F(DesktopTest, TheAppliedThemeLastsThroughARestart) {
  punch_to(lid, "computer_fixture:lid_open_on");
  press(lid, "launcher_settings");
  pick_theme_row(4);
  ann.press("theme_apply");

  world.restart();
  // The restart ends the life of the fixture's ann and laptop references. The test joins anew,
  // while os() looks the mod up in the world at each call and stays usable.
  TestPlayer& again = world.join("ann");
  again.right_click(lid);
  EXPECT_EQ(os(lid)->theme().name(), "Cubic");
  EXPECT_THAT(world.meta(lid, node_form), HasSubstr("laptop_theme_cubic_app_background.png"));
}

}  // namespace
}  // namespace terravox
