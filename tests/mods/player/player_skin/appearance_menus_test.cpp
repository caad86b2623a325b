/*
 * Plays the appearance menus as a player would: buttons are pressed by name, and the outcome is
 * read back from the open form, the stored attributes, the texture strings on the player object
 * and the name tag. The fixture has joined Ann and opened the menu before a test body starts. Most
 * paths go through press(), which also checks that each button is on display, while ann.press()
 * sends a field without asking. What has to last is checked after rejoin().
 */
#include <gmock/gmock.h>

#include "mods/load_order.hpp"
#include "mods/player/pagedeck/pagedeck.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "mods/player/player_skin/player_skin.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// Ann, with the appearance menu open.
class AppearanceTest : public testing::Test {
 protected:
  // Ann has already joined when this body runs, because the members are initialised first. The
  // world then gets 1.5 s of running before the menu is opened.
  explicit AppearanceTest(NameMap<std::string> settings = {})
      : world({.mods = load_all_mods, .settings = std::move(settings), .multiplayer = true}) {
    world.run_for(1.5s);
    open_menu();
  }

  void open_menu() {
    ann.client().open_inventory();
    press({"btn_api_1"});
  }

  // A list of buttons is also an assertion about the route: each one has to be on the form that
  // the press before it left open. A missing button is reported by name and is still sent.
  void press(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) {
      EXPECT_TRUE(shows(button)) << button;
      ann.press(button);
    }
  }

  void rejoin() {
    ann.leave();
    ann.join();
    world.run_for(0.3s);
  }

  bool shows(std::string_view button) { return ann.form().find_button(button) != nullptr; }
  // A choice is marked by a picture other than "blank.png". The button has to be on the open page,
  // because the pointer is used unchecked.
  bool is_chosen(std::string_view button) { return ann.form().find_button(button)->picture != "blank.png"; }
  std::string attribute(std::string_view key) { return ann.handle().player_attr_read(key).value_or("(absent)"); }
  std::string skin() { return ann.handle().obj_properties().ent_textures[0]; }
  std::string cape() { return ann.handle().obj_properties().ent_textures[4]; }
  NameTag tag() { return ann.handle().obj_name_tag(); }

  TestWorld world;
  TestPlayer& ann = world.join("Ann");
};

/// With the pages on the server, and with client bundles.
class AppearanceJourneyTest : public AppearanceTest, public testing::WithParamInterface<const char*> {
 protected:
  // GetParam() can be used here because GoogleTest sets the parameter before it constructs the
  // fixture.
  AppearanceJourneyTest() : AppearanceTest({{"enable_client_bundles", GetParam()}}) {}
};

INSTANTIATE_TEST_SUITE_P(Bundles, AppearanceJourneyTest, testing::Values("false", "true"));

TEST_P(AppearanceJourneyTest, ALookIsChosenInThreeMenusAndIsBackAfterARejoin) {
  EXPECT_EQ(ann.slot("hand"), "player_api:hand");
  press({"female", "player_color", "skin3", "haircut", "haircut12"});
  EXPECT_TRUE(is_chosen("haircut12") && is_chosen("skin3") && !is_chosen("skin1"));
  EXPECT_THAT(ann.form().labels, Contains("Appearance, Black Mode"));

  press({"player_cape", "cape3", "11"});
  EXPECT_TRUE(is_chosen("cape3") && is_chosen("11") && !is_chosen("27"));
  press({"back"});
  EXPECT_TRUE(shows("male"));

  press({"player_nametag", "brown"});
  EXPECT_THAT(ann.form().item_images,
              Contains(testing::Field(&ParsedForm::ItemImage::item, "player_skin:character_female_dark")));
  EXPECT_THAT(ann.form().buttons,
              Contains(testing::Field(&ParsedForm::Button::caption, color_escape("#8C4614") + "Ann")));
  // The first "back" leaves the name tag page and the second leaves the appearance menu, yet a
  // form is still open afterwards.
  press({"back", "back"});
  EXPECT_TRUE(ann.client().open_form());
  EXPECT_FALSE(shows("player_cape"));

  rejoin();
  // The name of the base layer joins three choices: body, tone and skin number. The haircut is
  // laid over it twice, the second time shifted by 64 pixels and cut by a mask.
  EXPECT_EQ(skin(),
            "character_female_dark_3.png^player_haircut_female_12.png"
            "^([combine:128x64:64,0=player_haircut_female_12.png^[mask:player_haircut_mask.png)");
  EXPECT_EQ(ann.slot("hand"), "player_api:hand_female_dark");
  EXPECT_EQ(cape(),
            "player_cape_overlay.png^player_cape_3.png"
            "^([combine:23x38:-36,-8=player_cape_letters.png^[mask:player_cape_letter_mask.png)");
  // This is the caption colour from above in decimal: 8C, 46 and 14 are 140, 70 and 20.
  EXPECT_EQ(tag().tag_color, (Color{140, 70, 20}));
}

TEST_P(AppearanceJourneyTest, ClosingAMenuLeadsHome) {
  press({"player_cape", "quit"});
  EXPECT_FALSE(ann.client().open_form());
  EXPECT_EQ(world.mod<PageDeck>().get_page(ann.handle()), "pagedeck:inventory");
}

TEST_F(AppearanceTest, AHaircutThatTheOtherBodyLacksIsDropped) {
  press({"female", "haircut", "haircut4", "haircut", "male"});
  EXPECT_EQ(attribute("haircut"), "4");
  // Haircut 4 outlived the same change of body, but 12 does not exist for the male one. The
  // attribute is removed, not lowered to the nearest number, and the skin falls back to haircut 1.
  press({"female", "haircut", "haircut12", "haircut", "male"});
  EXPECT_EQ(attribute("haircut"), "(absent)");
  EXPECT_THAT(skin(), StartsWith("character_1.png^player_haircut_1.png^"));
}

TEST_F(AppearanceTest, BadgesToggleAndThePanafricanOneNeedsTheDarkTone) {
  press({"virus_mask", "badge_pride"});
  EXPECT_THAT(skin(), StartsWith("character_1.png^player_skin_mask.png^player_skin_badge_pride.png^player_haircut_1"));
  press({"badge_pride"});
  EXPECT_THAT(skin(), Not(HasSubstr("badge")));

  press({"badge_pride", "player_color", "badge_panafrican"});
  EXPECT_THAT(skin(), HasSubstr("^player_skin_badge_panafrican.png^"));
  press({"player_color"});
  EXPECT_THAT(skin(), Not(HasSubstr("badge")));
  EXPECT_FALSE(shows("badge_panafrican"));
  // Sent past press(), since the button is no longer shown. The handler itself has to refuse the
  // badge in the light tone.
  ann.press("badge_panafrican");
  EXPECT_EQ(attribute("badge"), "(absent)");
}

TEST(AppearanceLanguageTest, TheSettingOrElseTheEnvironmentDecidesOnThePrideButton) {
  // A setting that is not empty wins over LANG, so "de" with "ru" still offers the button. The
  // match is exact: "ru_RU" does not count as "ru".
  for (const auto& [setting, lang, is_offered] :
       {std::tuple{"ru", "en", false}, {"", "ru", false}, {"de", "ru", true}, {"", "ru_RU", true}}) {
    TestWorld world({.mods = load_all_mods, .settings = {{"language", setting}}, .environment = {{"LANG", lang}}});
    TestPlayer& ann = world.join("Ann");
    world.mod<PlayerSkin>().show_formspec(ann.handle());
    ann.client().open_inventory();
    EXPECT_EQ(ann.form().find_button("badge_pride") != nullptr, is_offered) << setting << "/" << lang;
  }
}

TEST_F(AppearanceTest, TheBackViewIsCutFromTheSkinLayerUnderTheCape) {
  // The skin contains "^" and ":", which have a meaning of their own inside [combine. Each copy in
  // the expected string therefore has them escaped, or the modifier would end too early.
  world.mod<PlayerApi>().set_textures(ann.handle(), {.skin = "a^[b:c"});
  EXPECT_EQ(world.mod<PlayerSkin>().preview_back(ann.handle(), "cape.png"),
            R"x(((([combine:32x64:-8,0=(a\^[b\:c)^[mask:player_api_leg_back.png))x"
            R"x(^([combine:32x64:-8,0=(a\^[b\:c)^[mask:player_api_leg_back.png^[transformFX))x"
            R"x(^([combine:32x64:-40,-16=(a\^[b\:c)^[mask:player_api_head.png))x"
            R"x(^([combine:32x64:-56,-24=(a\^[b\:c)^[mask:player_api_chest.png))x"
            R"x(^([combine:32x64:-88,-24=(a\^[b\:c)^[mask:player_api_arm.png))x"
            R"x(^([combine:32x64:-88,-24=(a\^[b\:c)^[mask:player_api_arm.png^[transformFX))x"
            ")^[resize:128x256)^[mask:player_api_transform.png"
            "^([combine:96x96:8,19=player_cape_preview.png:8,19=cape.png^[resize:256x256)");
}

TEST_F(AppearanceTest, PagesGoRound) {
  // The checks are those inside press(). The second "next" comes round to skin1, and "prev" from
  // there goes to the last page, which holds skin6.
  press({"next", "skin10", "next", "skin1", "prev", "skin6"});
  press({"player_cape", "prev", "cape14", "next", "cape0"});
}

TEST_F(AppearanceTest, ForgedFieldsStoreOnlyPlainNumbersInRange) {
  struct Case {
    std::string_view field;
    std::string_view attribute;
    std::string_view stored;
  };
  const auto check = [this](std::initializer_list<Case> cases) {
    for (const Case& forged : cases) {
      // The rows share one player, so a refused field has to leave the value that an earlier row
      // stored.
      ann.press(forged.field);
      EXPECT_EQ(attribute(forged.attribute), forged.stored) << forged.field;
    }
  };
  // A fraction is cut off, so 3.9 becomes 3. After that 11, 0, 1e300 and text without a number
  // leave the 3 alone.
  check({{"skin3.9", "skin", "3"},
         {"skin11", "skin", "3"},
         {"skin0", "skin", "3"},
         {"skin1e300", "skin", "3"},
         {"skinny", "skin", "3"},
         {"haircut6", "haircut", "(absent)"}});

  press({"player_cape"});
  // Leading zeros and "5.0" are read as whole numbers, while 28 and 2.5 leave the letter as it
  // was. Unlike skin3.9, cape3.9 takes the chosen cape away.
  check({{"cape002", "cape", "2"},
         {"5.0", "cape_letter", "5"},
         {"000000007", "cape_letter", "7"},
         {"28", "cape_letter", "7"},
         {"2.5", "cape_letter", "7"},
         {"cape3.9", "cape", "(absent)"},
         {"cape15", "cape_letter", "7"}});
  // Letter 7 is still stored, but without a cape it is not drawn.
  EXPECT_EQ(cape(), "blank.png");

  check({{"cape1", "cape", "1"}, {"27", "cape_letter", "(absent)"}});
  EXPECT_EQ(cape(), "player_cape_overlay.png^player_cape_1.png");
}

TEST_F(AppearanceTest, AnAdministratorWithoutAColourIsMarked) {
  ann.grant("server");
  // An empty text, a value that is no table and a channel of 300 all count as having no colour.
  // The tag is built on joining, hence the rejoin after each write.
  for (const std::string_view stored : {"", "return 5", "return {r=300,g=0,b=0}"}) {
    ann.handle().player_attr_write("nametag_color", stored);
    rejoin();
    EXPECT_EQ(strip_color_codes(tag().text), "[Admin] Ann") << stored;
    EXPECT_EQ(tag().tag_color, (Color{255, 0, 0})) << stored;
  }

  open_menu();
  press({"player_nametag", "white"});
  EXPECT_EQ(attribute("nametag_color"), "(absent)");
  // Choosing a colour leaves the mark in the text for now; it goes at the next join.
  press({"blue"});
  EXPECT_THAT(tag().text, HasSubstr("[Admin]"));
  rejoin();
  EXPECT_THAT(tag().text, Not(HasSubstr("[Admin]")));
  EXPECT_EQ(tag().tag_color, (Color{0, 0, 255}));
}

}  // namespace
}  // namespace terravox
