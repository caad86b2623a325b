/*
 * Tests turtles and their eggs: laying on sand, ageing, hatching, and what survives in the text an
 * egg is stored as. Laying is triggered through the turtle's replace hook, and eggs of a chosen
 * age are made by spawning them with stored text, which saves waiting minutes of game time. The
 * remaining tests cover feeding, the misspelt entity name and the shell worn as armour.
 */
#include "mods/creatures/mobs_animals/turtle_egg.hpp"
#include "platform/objects/entity.hpp"
#include "support/records/value_text.hpp"
#include "tests/mods/creatures/creature_test.hpp"

namespace terravox {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class TurtleTest : public CreatureTest {
 protected:
  /// A turtle on a patch of sand, with `others` more turtles beside it.
  Mob& turtle_on_sand(int others = 0) {
    // Puts sand under each turtle at x = 4, 6, 8 and so on. The turtle that is returned stands at
    // x = 4 and is added last.
    for (int x = 0; x <= others; ++x) world().put({4 + 2 * x, -1, 0}, "default:sand");
    for (int x = 1; x <= others; ++x) add(turtle_name, {4 + 2 * x, 0, 0});
    return add(turtle_name, {4, 0, 0});
  }

  bool lay(Mob& turtle) {
    const bool replaced = turtle.type.on_replace(turtle, {4, -1, 0}, "default:sand", "");
    // The egg is not looked for at once: the short run gives the hop and the laying time to
    // happen.
    world().run_for(0.2s);
    return replaced;
  }

  ObjectHandle egg_of_age(std::string_view static_data) {
    return game().objects.spawn_entity({4, 0, 0}, turtle_egg_name, static_data);
  }
};

TEST_F(TurtleTest, ATurtleHopsAndLaysOneEggOnTheSandWhichStays) {
  start();
  Mob& turtle = turtle_on_sand();
  // A false result goes with the sand being left in place, as the check on the node below
  // confirms.
  EXPECT_FALSE(lay(turtle));
  EXPECT_THAT(world().entities(turtle_egg_name), SizeIs(1));
  EXPECT_EQ(world().name_at({4, -1, 0}), "default:sand");

  lay(turtle);
  EXPECT_THAT(world().entities(turtle_egg_name), SizeIs(1));
}

TEST_F(TurtleTest, NoEggAmongFourTurtles) {
  // Two others make three turtles and one egg; three others make four turtles and none. Starting
  // anew in each round keeps the first egg out of the second count.
  for (const int others : {2, 3}) {
    SCOPED_TRACE(others);
    start();
    lay(turtle_on_sand(others));
    EXPECT_EQ(world().entities(turtle_egg_name).size(), others == 2 ? 1U : 0U);
  }
}

TEST_F(TurtleTest, AnEggShakesBeforeItHatchesAYoungWildTurtleAndNoPunchHurtsIt) {
  start();
  // One second short of 300, the egg is already spinning at 30. The further 1.5 seconds take it
  // past that age, and the handle turns false once the egg is gone.
  const ObjectHandle egg = egg_of_age("return {age = 299}");
  ann().hold("default:sword_steel");
  ann().punch(egg);
  world().step();
  ASSERT_TRUE(egg);
  EXPECT_EQ(egg.obj_properties().ent_spin_rate, 30);

  world().run_for(1.5s);
  EXPECT_FALSE(egg);
  const Mob& young = the_only(turtle_name);
  EXPECT_TRUE(young.child);
  EXPECT_FALSE(young.tamed);
  EXPECT_EQ(young.object().obj_properties().ent_visual_scale, (Vec2{0.5, 0.5}));
}

TEST_F(TurtleTest, AnEggKeepsItsAgeAndStoredTextWithoutOneStartsItAnew) {
  start();
  const ObjectHandle egg = egg_of_age("return {age = 100}");
  world().run_for(1s);
  const std::string saved = egg.obj_entity_table()->snapshot_static_data();
  // Loading the saved text into a second egg and saving that at once must give the same text, so
  // no age is lost or added on the way.
  EXPECT_EQ(egg_of_age(saved).obj_entity_table()->snapshot_static_data(), saved);

  // In turn: no text, a value that is not a table, an age that is not a number, an infinite age,
  // and text that breaks off. Each egg must spin at the slow starting rate.
  for (const char* stored : {"", "return 5", "return {age = \"old\"}", "return {age = 1/0}", "{age ="}) {
    SCOPED_TRACE(stored);
    const ObjectHandle fresh = egg_of_age(stored);
    world().step();
    EXPECT_EQ(fresh.obj_properties().ent_spin_rate, 2.5);
    EXPECT_LT(deserialize_value(fresh.obj_entity_table()->snapshot_static_data())["age"].number().value_or(-1), 1);
  }
}

TEST_F(TurtleTest, FedTurtlesAreInTheMoodButNoYoungIsBorn) {
  start();
  Mob& first = add(turtle_name, {3, 0, 0});
  Mob& second = add(turtle_name, {3, 0, 1});
  // Sixteen pieces are eight for each turtle. Standing one node apart and both in the mood, they
  // would have their chance to breed in the ten seconds that follow.
  ann().hold("ocean:posidonia 16");
  click(first, 8);
  click(second, 8);
  EXPECT_TRUE(first.horny && second.horny);
  world().run_for(10s);
  EXPECT_THAT(world().entities(turtle_name), SizeIs(2));
}

TEST_F(TurtleTest, TheMisspeltNameLeadsToTheTurtleAndTheShellIsTorsoArmor) {
  start();
  EXPECT_EQ(game().items.find_item("mobs_animals:tutrle"), game().items.find_item(turtle_name));
  game().objects.spawn_entity({4, 0.5, 4}, "mobs_animals:tutrle");
  world().step();
  EXPECT_THAT(world().entities("mobs_animals:tutrle"), IsEmpty());
  EXPECT_THAT(world().entities(turtle_name), SizeIs(1));

  const ItemPile shell = world().pile("gearward:chestplate_turtle");
  // Stops here if the shell is unknown, before its definition is read.
  ASSERT_TRUE(shell.pile_is_registered());
  EXPECT_EQ(shell.pile_definition()->item_title, "Turtle Shell");
  EXPECT_EQ(shell.rating("armor_torso"), 35);
}

}  // namespace
}  // namespace terravox
