/*
 * Checks the names and colour groups of the dyes, and that flowers are turned into dye by their
 * groups.
 */
#include "tests/mods/world/default/content_test.hpp"

namespace terravox {
namespace {

using DyeTest = ContentTest;

TEST_F(DyeTest, EveryFormReadsAsThePlainWordInEnglish) {
  for (const DyeEntry& dye : world.mod<Dye>().dyes) {
    EXPECT_EQ(dye.form2, dye.form1);
    EXPECT_EQ(dye.form3, dye.form1);
    EXPECT_EQ(game.items.item_group_rating("dye:" + dye.key, "color_" + dye.key), 1);
  }
  EXPECT_EQ(game.items.find_item("dye:dark_green")->item_title, "Dark Green Dye");
}

TEST_F(DyeTest, OnlyFlowersOfSomeColoursGiveDye) {
  // The flowers are defined after the game has loaded, so the recipe has to match them by group
  // and not by name.
  game.items.define_craft_item(":test:rose", {.group_ratings = {{"flower", 1}, {"color_red", 1}}});
  game.items.define_craft_item(":test:peony", {.group_ratings = {{"flower", 1}, {"color_pink", 1}}});

  EXPECT_EQ(ann.craft({"test:rose"}), "dye:red 4");
  EXPECT_EQ(ann.craft({"test:peony"}), "");
  // A dye carries its colour group as well, so without the flower group in the recipe red dye
  // could be crafted into more of itself.
  EXPECT_EQ(ann.craft({"dye:red"}), "");
}

}  // namespace
}  // namespace terravox
