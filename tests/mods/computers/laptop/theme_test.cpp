/*
 * Checks how themes are looked up by name and how the chosen theme writes its colours and pictures
 * into form markup. Each test registers the system themes afresh, takes a theme, lets it append
 * elements to a FormMarkup and parses the text back, so the checks cover what a form reader would
 * get. A field the named theme does not set comes from the default theme.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mods/computers/laptop/theme/theme_table.hpp"
#include "mods/computers/laptop/theme/themes.hpp"
#include "platform/forms/parsed_form.hpp"
#include "support/text/color.hpp"

namespace terravox {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ThemeTest : public ::testing::Test {
 protected:
  ThemeTest() { register_system_themes(themes); }

  Themes themes;
};

TEST_F(ThemeTest, NamedThemesLieOverTheDefaultAndUnknownNamesGiveTheDefaultLook) {
  // No name and an unknown name differ: the first gives "Freedom", the second falls back to the
  // plain "default" theme.
  EXPECT_EQ(themes.get_theme().name(), "Freedom");
  EXPECT_EQ(themes.get_theme().field("desktop_background"), "laptop_theme_freedom_desktop_background.png");
  EXPECT_EQ(themes.get_theme("Fruit").field("exit_character"), "X");

  const Theme unknown = themes.get_theme("Neon");
  EXPECT_EQ(unknown.name(), "default");
  EXPECT_EQ(unknown.field("desktop_background"), "blank.png");
  // The names come in byte order, which puts the lower-case "default" after all the capitalised
  // ones.
  EXPECT_THAT(themes.names(), ElementsAre("Basic", "Blue", "Clouds", "Cubic", "Freedom", "Fruit", "Magma", "Red",
                                          "Snow Pines", "default"));
}

TEST_F(ThemeTest, ButtonsTakeTheirPrefixColourOrTheGeneralOneAndEscapeTheirCaptions) {
  const Theme red = themes.get_theme("Red");
  FormMarkup markup;
  // An unescaped semicolon would end the caption early, since form markup separates its parts with
  // it; "a;b" has to come back whole.
  red.get_button(markup, {1, 2, 3, 1}, "major", "go", "a;b", "Start it");
  red.get_image_button(markup, {0, 0, 1, 1}, "desktop_icon", "icon", "calc.png", "");
  red.get_button(markup, {0, 0, 1, 1}, "exit", close_window_code, "X");

  const ParsedForm form = parse_form(markup.text());
  ASSERT_EQ(form.buttons.size(), 3u);
  EXPECT_EQ(form.buttons[0].caption, color_text("#000000", "a;b"));
  EXPECT_EQ(form.buttons[0].picture, "laptop_theme_red_major_button.png");
  EXPECT_EQ(form.buttons[0].tooltip, "Start it");
  EXPECT_FALSE(form.buttons[0].closes_form);
  // The icon is laid over the theme's button picture, joined by "^".
  EXPECT_EQ(form.buttons[1].picture, "laptop_theme_red_desktop_icon_button.png^calc.png");
  EXPECT_EQ(form.buttons[1].caption, color_text("#000000", ""));
  // The exit button has a text colour of its own, while the major button and the desktop icon take
  // the general #000000.
  EXPECT_EQ(form.buttons[2].caption, color_text("#FF0000", "X"));
  EXPECT_TRUE(form.buttons[2].closes_form);
}

TEST_F(ThemeTest, LabelsBoxesAndTablesUseTheThemeColours) {
  const Theme cubic = themes.get_theme("Cubic");
  FormMarkup markup;
  cubic.get_label(markup, {0.8, -0.29}, "Title", "titlebar");
  // Without a prefix the label takes the general text colour, not the title bar's white.
  cubic.get_label(markup, {0, 0}, "Plain");
  cubic.get_bgcolor_box(markup, {0, 0, 1, 1}, "table_highlight");
  cubic.get_tableoptions(markup);
  // The flag changes only the highlight colour: one call writes #0c1c4f and the other #555555,
  // with the same highlight text and border.
  cubic.get_tableoptions(markup, false);

  EXPECT_THAT(parse_form(markup.text()).labels,
              ElementsAre(color_text("#FFFFFF", "Title"), color_text("#000000", "Plain")));
  EXPECT_THAT(markup.text(), HasSubstr("#0c1c4f"));
  EXPECT_THAT(markup.text(), HasSubstr("highlight=#0c1c4f;highlight_text=#ffffff;border=true"));
  EXPECT_THAT(markup.text(), HasSubstr("highlight=#555555;highlight_text=#ffffff;border=true"));
}

TEST_F(ThemeTest, SnowPinesMovesTheClockToTheTopAndOlderSystemsSeeFewerThemes) {
  const FormRect top = themes.get_theme("Snow Pines").clock_area();
  EXPECT_EQ(top.x, 5.5);
  EXPECT_EQ(top.y, -0.31);
  EXPECT_EQ(themes.get_theme("Red").clock_area().y, 9.8);

  // Each theme carries the range of system versions it is offered on; 5.02 is admitted by four of
  // the ten.
  std::vector<std::string> on_old_systems;
  for (const std::string& name : themes.names()) {
    if (themes.find(name)->versions.admits(os_version("5.02"))) on_old_systems.push_back(name);
  }
  EXPECT_THAT(on_old_systems, ElementsAre("Basic", "Clouds", "Freedom", "default"));
}

}  // namespace
}  // namespace terravox
