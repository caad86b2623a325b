/*
 * Covers chicken eggs from both sides: thrown eggs that may hatch a chick, and grown hens that lay
 * new ones. Both depend on chance, so the tests repeat the action many times and accept a range of
 * results. The last test compares which item each egg name leads to in single player and in
 * multiplayer.
 */
#include "builtin/game/operations.hpp"
#include "tests/mods/creatures/creature_test.hpp"

namespace terravox {
namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr char chicken_name[] = "mobs_animals:chicken";
constexpr char egg[] = "mobs_animals:chicken_egg";

class ChickenTest : public CreatureTest {
 protected:
  /// Throws eggs one at a time, each until it has landed, until a chick hatches or the eggs run out.
  Mob* throw_until_hatched(int eggs) {
    // The run of 1.5 seconds gives each egg time to land before chickens are looked for. Stopping
    // at the first hatch leaves the remaining eggs unthrown, and a null result means that none of
    // them hatched.
    for (int throwing = 0; throwing < eggs; ++throwing) {
      ann().use();
      world().run_for(1.5s);
      const std::vector<ObjectHandle> chickens = world().entities(chicken_name);
      if (!chickens.empty()) return as_mob(chickens.front());
    }
    return nullptr;
  }
};

TEST_F(ChickenTest, AThrownEggSometimesHatchesAHalfSizeChickForTheThrower) {
  start({.multiplayer = true});
  ann().hold("mobs_animals:chicken_egg 99");
  Mob* chick = throw_until_hatched(99);
  ASSERT_NE(chick, nullptr);
  EXPECT_TRUE(chick->child && chick->tamed);
  EXPECT_EQ(chick->owner(), "Ann");
  EXPECT_EQ(chick->object().obj_properties().ent_hover_text, "Owned by Ann");
  EXPECT_EQ(chick->object().obj_properties().ent_visual_scale, (Vec2{0.5, 0.5}));
  // Eggs are spent by throwing outside creative mode, even the one that hatches.
  EXPECT_LT(ann().count(egg), 99);
}

TEST_F(ChickenTest, ACreativePlayerAloneKeepsTheEggAndProtectionTurnsAChickBackIntoAnEgg) {
  start();
  ann().grant("creative");
  // Reports every position as protected for everyone, so a chick that would hatch has to come out
  // as a dropped egg instead. It is set after start because it belongs to the running game.
  game().operations.position_protected = [](NodePos /*pos*/, std::string_view /*name*/) { return true; };
  ann().hold(egg);
  for (int throwing = 0; throwing < 40 && world().dropped_items().empty(); ++throwing) {
    ann().use();
    world().run_for(1.5s);
  }
  EXPECT_THAT(world().dropped_items(), Contains(egg));
  EXPECT_THAT(world().entities(chicken_name), IsEmpty());
  EXPECT_EQ(ann().wielded(), egg);
}

TEST_F(ChickenTest, AGrownChickenRollsForAnEggOnceAMinuteAndAChickNever) {
  start();
  Mob& hen = add(chicken_name, {3, 0, 0});
  Mob& chick = add(chicken_name, {3, 0, 2});
  chick.child = true;
  // The chick goes through a hundred minutes first, while the ground is still empty; once the hen
  // has laid, a stray egg could not be told from hers.
  for (int minute = 0; minute < 100; ++minute) chick.type.do_custom(chick, 60);
  EXPECT_THAT(world().dropped_items(), IsEmpty());

  // Half-minute steps: a hundred rolls, one egg in ten.
  for (int step = 0; step < 200; ++step) EXPECT_TRUE(hen.type.do_custom(hen, 30));
  // About ten eggs are expected, so the limits of 1 and 39 leave wide room for luck.
  const std::size_t eggs = world().dropped_items().size();
  EXPECT_GT(eggs, 0U);
  EXPECT_LT(eggs, 40U);
}

TEST_F(ChickenTest, AmongOtherPlayersTheSpawnEggReadsAsAnEggUnderBothItsNames) {
  for (const bool multiplayer : {false, true}) {
    start({.multiplayer = multiplayer});
    const ItemRegistry& items = game().items;
    const ItemTypeDef* spawn_egg = items.find_item(chicken_name);
    ASSERT_NE(spawn_egg, nullptr);
    // In single player the thrown egg is an item of its own; in multiplayer its name leads to the
    // spawn egg.
    EXPECT_EQ(spawn_egg == items.find_item(egg), multiplayer);
    EXPECT_EQ(items.find_item("mobs_animal:chicken"), spawn_egg);
    EXPECT_NE(items.find_item("mobs_animals:chicken_set"), items.find_item(egg));
  }
}

}  // namespace
}  // namespace terravox
