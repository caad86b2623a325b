/*
 * Follows a cow's milk from the bucket to the cheese block. Clicking with an empty bucket sets the
 * cow's gotten flag, and feeding or grazing clears it so that she can be milked again. The
 * remaining tests cover a full inventory, calves, the recipes and placing a cow from its egg.
 */
#include "platform/items/crafting/crafts.hpp"
#include "tests/mods/creatures/creature_test.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char cow_name[] = "mobs_animals:cow";
constexpr char empty_bucket[] = "bucket:bucket_empty";

class CowTest : public CreatureTest {};

TEST_F(CowTest, ACowIsMilkedOnceAndAgainAfterItsSeventhFeeding) {
  start({.multiplayer = true});
  Mob& cow = add(cow_name, {3, 0, 0});
  ann().hold("bucket:bucket_empty 2");
  click(cow);
  EXPECT_EQ(ann().wielded(), "bucket:bucket_empty");
  EXPECT_EQ(ann().count("bucket:bucket_milk"), 1);

  // Clears the earlier events so that the chat holds only the refusal.
  ann().events.clear();
  click(cow);
  EXPECT_THAT(ann().chat(), ElementsAre("Cow already milked!"));
  EXPECT_EQ(ann().wielded(), "bucket:bucket_empty");

  ann().hold("farming:wheat 7");
  click(cow, 6);
  EXPECT_TRUE(cow.gotten);
  // The name tag click stands where the seventh feeding would be. If it counted as one, the cow
  // would already be ready before the last wheat is given.
  ann().hold("mobs:nametag");
  click(cow);
  ann().hold("farming:wheat");
  click(cow);
  EXPECT_FALSE(cow.gotten);

  ann().hold(empty_bucket);
  click(cow);
  EXPECT_EQ(ann().count("bucket:bucket_milk"), 2);
  EXPECT_TRUE(cow.gotten);
}

TEST_F(CowTest, MilkThatFindsNoRoomFallsBesideTheCowAndACalfGivesNone) {
  start();
  Mob& calf = add(cow_name, {3, 0, 2});
  calf.child = true;
  ann().hold(empty_bucket);
  click(calf);
  EXPECT_EQ(ann().wielded(), empty_bucket);
  EXPECT_FALSE(calf.gotten);

  // Fills every slot but the first, which is left for the hand, with dirt. Two buckets are then
  // held, because a single one would free its slot when used and the milk would fit there.
  for (int slot = 1; slot < ann().inventory().inv_list_size("main"); ++slot) {
    ann().inventory().inv_set_slot("main", slot, world().pile("default:dirt 99"));
  }
  ann().hold("bucket:bucket_empty 2");
  Mob& cow = add(cow_name, {3, 0, 0});
  click(cow);
  EXPECT_THAT(world().dropped_items(), ElementsAre("bucket:bucket_milk"));
}

TEST_F(CowTest, EightGrassMealsMakeMilkWhetherOrNotTheCowWasMilked) {
  start();
  Mob& cow = add(cow_name, {3, 0, 0});
  const auto graze = [&](int meals) {
    for (int meal = 0; meal < meals; ++meal) cow.type.on_replace(cow, {}, "default:dirt_with_grass", "default:dirt");
  };
  // Seven meals are eaten before the cow counts as milked, and they still count: the eighth clears
  // the flag and sets the food back to 0.
  graze(7);
  cow.gotten = true;
  graze(1);
  EXPECT_FALSE(cow.gotten);
  EXPECT_EQ(cow.food, 0);
}

TEST_F(CowTest, MilkCooksIntoCheeseAndNineCheesesMakeABlock) {
  start();
  const CraftResult cheese = game().crafts.evaluate_recipe(CraftMethod::smelting, world().pile("bucket:bucket_milk"));
  EXPECT_EQ(cheese.item.pile_to_text(), "mobs_animals:cheese");
  EXPECT_EQ(cheese.seconds, 5);
  // The bucket is not lost in the furnace but comes back empty beside the cheese.
  ASSERT_EQ(cheese.leftovers.size(), 1U);
  EXPECT_EQ(cheese.leftovers.front().pile_to_text(), empty_bucket);

  const char* c = "mobs_animals:cheese";
  EXPECT_EQ(ann().craft({c, c, c, c, c, c, c, c, c}), "mobs_animals:cheeseblock");
  EXPECT_EQ(ann().craft({c, c, c, c, c, c, c, c, ""}), "");
  // The block goes in under another mod prefix and still gives back all nine cheeses.
  EXPECT_EQ(ann().craft({"mobs:cheeseblock"}), "mobs_animals:cheese 9");
}

TEST_F(CowTest, OneEggGivesOneWildCow) {
  start({.multiplayer = true});
  ann().hold("mobs_animal:cow");
  // The egg is placed under one name and the cow lives under another, so a step passes before the
  // lookup. She has no owner even in multiplayer, and the egg is spent.
  ann().place("mobs_animal:cow", {3, 0, 0});
  world().step();
  EXPECT_THAT(world().entities("mobs_animal:cow"), IsEmpty());
  const Mob& cow = the_only(cow_name);
  EXPECT_FALSE(cow.tamed);
  EXPECT_EQ(cow.owner(), "");
  EXPECT_EQ(ann().wielded(), "");
}

}  // namespace
}  // namespace terravox
