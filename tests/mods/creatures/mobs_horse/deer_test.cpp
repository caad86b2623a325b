/*
 * Tames a deer with ten feedings of mixed foods from two players, and shows that the last giver
 * becomes the owner.
 */
#include "tests/mods/creatures/creature_test.hpp"

namespace terravox {
namespace {

class DeerTest : public CreatureTest {};

TEST_F(DeerTest, TenFeedingsOfAnyOfItsFoodsTameAWildDeerForWhoeverGaveTheTenth) {
  start({.multiplayer = true});
  TestPlayer& bob = world().join("Bob");
  bob.go({0, 0, 2});
  Mob& deer = add("mobs_horse:deer", {3, 0, 0});
  deer.health = 1;

  ann().hold("default:stick");
  click(deer);
  EXPECT_EQ(deer.food, 0);
  EXPECT_EQ(ann().wielded(), "default:stick");

  // Five different foods and then four wheat make nine feedings by Ann, so Bob's single apple is
  // the tenth and makes the deer his.
  for (const char* food :
       {"default:apple", "farming:wheat", "farming_addons:carrot", "farming_addons:corn", "flowers:mushroom_brown"}) {
    ann().hold(food);
    click(deer);
  }
  ann().hold("farming:wheat 4");
  click(deer, 4);
  EXPECT_FALSE(deer.tamed);
  EXPECT_GT(deer.health, 1);

  bob.hold("default:apple");
  bob.right_click(deer.object());
  EXPECT_TRUE(deer.tamed);
  EXPECT_EQ(deer.owner(), "Bob");
}

}  // namespace
}  // namespace terravox
