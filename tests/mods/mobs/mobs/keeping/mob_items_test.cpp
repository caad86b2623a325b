
/*
 * Checks the items around mobs: their recipes, an old item name, smelting and eating, and the
 * nohit rating given to lures.
 */
#include "builtin/game/items/item_registry.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "tests/mods/mobs/mob_test.hpp"

namespace terravox {
namespace {

using MobItemsTest = MobTest;

TEST_F(MobItemsTest, AreCraftedCookedAndEaten) {
  start({.settings = {{"enable_damage", "true"}}});
  const std::string_view hide = "mobs:rabbit_hide";
  const std::string_view steel = "default:steel_ingot";
  // The hides lie scattered with gaps between them, so the leather recipe cannot depend on their
  // places.
  EXPECT_EQ(ann().craft({hide, "", hide, "", hide, "", "", "", hide}), "mobs:leather");
  EXPECT_EQ(ann().craft({steel, "", "", "default:stick", steel}), "mobs:shears");
  EXPECT_EQ(ann().craft(std::vector<std::string_view>(9, "farming:string")), "mobs:cobweb");
  // The older name must resolve to the current item.
  EXPECT_EQ(world().pile("mobs_monster:rotten_flesh").pile_item_name(), "mobs:rotten_flesh");

  const CraftResult pork = game().crafts.evaluate_recipe(CraftMethod::smelting, world().pile("mobs:pork_raw"));
  EXPECT_EQ(pork.seconds, 5);
  // Starting at 1 leaves room below the maximum, so the whole gain of 8 from the cooked pork
  // shows.
  ann().handle().obj_set_health(1);
  ann().hold(pork.item.pile_to_text());
  ann().use();
  EXPECT_EQ(ann().handle().obj_health(), 9);
}

TEST_F(MobItemsTest, LuresOfLaterModsJoinNohitOnlyWhenRatedOne) {
  start({}, [](Mobs& framework) {
    // Both items are defined by a later registration, and the rating must be exactly 1: the
    // shrub's 2 does not earn nohit.
    framework.game.items.define_craft_item("creatures:seed", {.group_ratings = {{"seed", 1}}});
    framework.game.items.define_craft_item("creatures:shrub", {.group_ratings = {{"flora", 2}}});
  });
  EXPECT_EQ(game().items.item_group_rating("mobs:pork_raw", "nohit"), 1);
  EXPECT_EQ(game().items.item_group_rating("creatures:seed", "nohit"), 1);
  EXPECT_EQ(game().items.item_group_rating("creatures:shrub", "nohit"), 0);
}

}  // namespace
}  // namespace terravox
