/*
 * Checks how bears, foxes, pandas and parrots deal with players and with each other. An owned
 * brown bear takes orders from its owner's empty hand, some animals accept food and others refuse
 * it, and a polar bear hunts foxes. The last tests make sure that older names still lead to
 * today's animals.
 */
#include <fmt/format.h>

#include "tests/mods/creatures/creature_test.hpp"

namespace terravox {
namespace {

using testing::IsEmpty;

constexpr char brown_bear[] = "mobs_animals:bear_brown";
constexpr char polar_bear[] = "mobs_animals:bear_polar";
constexpr char fox_name[] = "mobs_animals:fox";
constexpr char panda_name[] = "mobs_animals:panda";
constexpr char parrot_name[] = "mobs_animals:parrot";

class WildAnimalsTest : public CreatureTest {};

TEST_F(WildAnimalsTest, TheOwnersBareHandTellsABrownBearToFollowOrStandAndWithSneakSetsItFree) {
  start({.multiplayer = true});
  world().join("Bob").go({0, 0, 2});
  // The bear placed from this item belongs to Ann from the start, so no taming is needed before
  // she can give it orders.
  ann().place("mobs_animals:bear_brown_set", {4, 0, 0});
  world().step();
  Mob& bear = the_only(brown_bear);
  ASSERT_EQ(bear.owner(), "Ann");

  // Bob's hand is just as empty, so only the ownership can be the reason why the order does not
  // change.
  world().player("Bob").hold("");
  world().player("Bob").right_click(bear.object());
  EXPECT_EQ(bear.order(), MobOrder::none);

  struct Order {
    bool sneak;
    MobOrder order;
    MobState state;
    double walk_velocity;
  };
  // The rows build on each other, as each click starts from the order the last one left. Plain
  // clicks switch between following at speed 3 and standing; the sneaking click comes while the
  // bear follows, and frees it instead of making it stand.
  const Order orders[] = {
      {false, MobOrder::follow, MobState::walk, 3},
      {false, MobOrder::stand, MobState::stand, 1},
      {false, MobOrder::follow, MobState::walk, 3},
      {true, MobOrder::none, MobState::walk, 1},
  };
  ann().hold("");
  for (const Order& expected : orders) {
    ann().client().hold_keys({.sneak = expected.sneak});
    click(bear);
    EXPECT_EQ(bear.order(), expected.order);
    EXPECT_EQ(bear.state, expected.state);
    EXPECT_EQ(bear.walk_velocity(), expected.walk_velocity);
  }

  // Sneak is let go so that the apple alone decides the outcome: with an item in the hand the
  // click gives no order.
  ann().client().hold_keys({});
  ann().hold("default:apple");
  click(bear);
  EXPECT_EQ(bear.order(), MobOrder::none);
}

TEST_F(WildAnimalsTest, NoFoodFeedsABearOrAPandaWhileTheFoxAndTheParrotAreTamedByTheirOwn) {
  struct Feeding {
    const char* mob;
    const char* food;
    int feedings;
    bool tamed;
  };
  // The stack holds exactly as many pieces as there are clicks. An animal that eats empties the
  // hand, while one that refuses leaves the whole stack.
  const Feeding feedings[] = {
      {brown_bear, "mobs_animals:chicken_raw", 20, false},
      {polar_bear, "mobs:meat_raw", 20, false},
      {panda_name, "farming:wheat", 20, false},
      {fox_name, "mobs_animals:chicken_raw", 10, true},
      {parrot_name, "farming_addons:seed_melon", 8, true},
  };
  for (const Feeding& feeding : feedings) {
    SCOPED_TRACE(feeding.mob);
    start();
    Mob& mob = add(feeding.mob, {3, 0, 0});
    ann().hold(fmt::format("{} {}", feeding.food, feeding.feedings));
    click(mob, feeding.feedings);
    EXPECT_EQ(mob.tamed, feeding.tamed);
    EXPECT_EQ(mob.owner(), feeding.tamed ? "Ann" : "");
    EXPECT_EQ(ann().wielded(), feeding.tamed ? "" : fmt::format("{} {}", feeding.food, feeding.feedings));
  }
}

TEST_F(WildAnimalsTest, APolarBearHuntsFoxesThatABrownBearLeavesAlone) {
  start();
  for (const char* bear_name : {polar_bear, brown_bear}) {
    SCOPED_TRACE(bear_name);
    Mob& bear = add(bear_name, {10, 0, 10});
    // Both bears start without an order, so the only difference between the two rounds is the kind
    // of bear.
    bear.own.order = MobOrder::none;
    const Mob& fox = add(fox_name, {14, 0, 10});
    world().run_for(3s);
    // Compares two truth values: the bear must have the fox as its target if it is the polar bear,
    // and must not if it is the brown one.
    EXPECT_EQ(bear.attack == fox.object(), std::string_view(bear_name) == polar_bear);
    // Both animals are removed so that the second bear does not meet the first round's fox.
    bear.object().obj_despawn();
    fox.object().obj_despawn();
  }
}

TEST_F(WildAnimalsTest, OneParrotEggGivesOneWildParrot) {
  start({.multiplayer = true});
  ann().hold("mobs_animal:parrot");
  ann().place("mobs_animal:parrot", {3, 0, 0});
  world().step();
  EXPECT_THAT(world().entities("mobs_animal:parrot"), IsEmpty());
  const Mob& parrot = the_only(parrot_name);
  EXPECT_FALSE(parrot.tamed);
  EXPECT_EQ(parrot.owner(), "");
  EXPECT_EQ(ann().wielded(), "");
}

TEST_F(WildAnimalsTest, TheBearsEarlierNamesLeadToTheBrownBear) {
  start();
  for (const char* earlier : {"mobs_animal:bear", "mobs_animals:bear"}) {
    SCOPED_TRACE(earlier);
    EXPECT_EQ(game().items.find_item(earlier), game().items.find_item(brown_bear));
    game().objects.spawn_entity({4, 0.5, 4}, earlier);
    world().step();
    EXPECT_THAT(world().entities(earlier), IsEmpty());
    // Exactly one brown bear may exist at each lookup, so this one is removed and a step passes
    // before the next name is tried.
    the_only(brown_bear).object().obj_despawn();
    world().step();
  }
}

}  // namespace
}  // namespace terravox
