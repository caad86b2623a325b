/*
 * Tests how feeding turns a wolf into a dog and how the dog then obeys its owner. Clicks on a mob
 * go through a player holding an item, and what is held decides between feeding, naming and giving
 * an order. The wolf is replaced by a new dog object, so tests step the world and look the dog up
 * by name instead of using the old reference.
 */
#include "tests/mods/creatures/creature_test.hpp"

namespace terravox {
namespace {

using testing::IsEmpty;

constexpr char wolf_name[] = "mobs_animal:wolf";
constexpr char dog_name[] = "mobs_animal:dog";

class DogTest : public CreatureTest {
 protected:
  Mob& add_anns_dog() {
    Mob& dog = add(dog_name, {3, 0, 0});
    // Overrides the standing order that add() gives, so the dog starts out following with Ann as
    // its owner.
    dog.own.owner = "Ann";
    dog.tamed = true;
    dog.own.order = MobOrder::follow;
    return dog;
  }
};

TEST_F(DogTest, TwoBonesTurnAWildWolfIntoADogThatFollowsItsFeeder) {
  start({.multiplayer = true});
  Mob& wolf = add(wolf_name, {3, 0, 0});
  const Vec3 place = wolf.position();
  ann().hold("default:bone 2");
  click(wolf);
  // One bone is not enough: the wolf is only replaced at the second feeding.
  EXPECT_TRUE(wolf.exists());
  EXPECT_THAT(world().entities(dog_name), IsEmpty());

  click(wolf);
  world().step();
  EXPECT_THAT(world().entities(wolf_name), IsEmpty());
  const Mob& dog = the_only(dog_name);
  EXPECT_EQ(dog.owner(), "Ann");
  EXPECT_TRUE(dog.tamed);
  EXPECT_EQ(dog.order(), MobOrder::follow);
  EXPECT_EQ(dog.following, ann().handle());
  // The dog appears exactly where the wolf stood, with no shift in height.
  EXPECT_EQ(vector::distance(dog.position(), place), 0);
  EXPECT_EQ(ann().wielded(), "");
}

TEST_F(DogTest, AnOwnedWolfStaysAWolfAtANameTagAndGoesToItsOwnerWhoeverFeedsIt) {
  start({.multiplayer = true});
  Mob& wolf = add(wolf_name, {3, 0, 0});
  wolf.own.owner = "Ann";
  wolf.tamed = true;
  // A name tag is not food, so even a tamed wolf must not be changed by using one.
  ann().hold("mobs:nametag");
  click(wolf);
  world().step();
  EXPECT_TRUE(wolf.exists());
  EXPECT_THAT(world().entities(dog_name), IsEmpty());

  TestPlayer& bob = world().join("Bob");
  bob.go({0, 0, 1});
  bob.hold("mobs:meat_raw 2");
  bob.right_click(wolf.object());
  bob.right_click(wolf.object());
  world().step();
  const Mob& dog = the_only(dog_name);
  // Bob did the feeding, but a wolf that already has an owner keeps it, and the new dog does not
  // follow Bob.
  EXPECT_EQ(dog.owner(), "Ann");
  EXPECT_FALSE(dog.following);
}

TEST_F(DogTest, AtTheMobLimitTheWolfStaysTamedWithItsCountBackAtNothingAndNotReadyToBreed) {
  // The wolf alone fills the limit of one, so no dog can be added. The wolf must then not be
  // removed, or the player would lose the animal.
  start({.settings = {{"mob_active_limit", "1"}}});
  Mob& wolf = add(wolf_name, {3, 0, 0});
  ann().hold("default:bone 2");
  click(wolf, 2);
  world().step();
  EXPECT_TRUE(wolf.exists());
  EXPECT_TRUE(wolf.tamed);
  EXPECT_EQ(wolf.food, 0);
  EXPECT_FALSE(wolf.horny);
  EXPECT_THAT(world().entities(dog_name), IsEmpty());
}

TEST_F(DogTest, TheOwnersBareHandOrdersTheDogToStandFollowAndRoam) {
  start();
  Mob& dog = add_anns_dog();
  struct Case {
    bool sneak;
    MobOrder order;
    MobState state;
    double walk_velocity;
    double stepheight;
  };
  // The rows build on each other and must stay in this order: each click starts from the order
  // left by the one before, beginning with follow. A plain click switches between stand and
  // follow, a sneaking click lets the dog roam, and only following raises speed and step height.
  const Case cases[] = {
      {false, MobOrder::stand, MobState::stand, 2, 0.6},
      {false, MobOrder::follow, MobState::walk, 3, 1.1},
      {true, MobOrder::none, MobState::walk, 2, 0.6},
      {false, MobOrder::follow, MobState::walk, 3, 1.1},
  };
  ann().hold("");
  for (const Case& order : cases) {
    ann().client().hold_keys({.sneak = order.sneak});
    click(dog);
    EXPECT_EQ(dog.order(), order.order);
    EXPECT_EQ(dog.state, order.state);
    EXPECT_EQ(dog.walk_velocity(), order.walk_velocity);
    EXPECT_EQ(dog.stepheight(), order.stepheight);
    // Physics climbs by the object's step height, so the order must reach it without waiting for a reload.
    EXPECT_EQ(dog.object().obj_properties().ent_step_height, order.stepheight);
  }
}

TEST_F(DogTest, OthersAndThingsThatAreNoFoodGiveNoOrder) {
  start({.multiplayer = true});
  Mob& dog = add_anns_dog();
  ann().hold("default:dirt");
  click(dog);
  EXPECT_EQ(dog.order(), MobOrder::follow);

  TestPlayer& bob = world().join("Bob");
  bob.go({0, 0, 1});
  bob.hold("");
  bob.right_click(dog.object());
  EXPECT_EQ(dog.order(), MobOrder::follow);
  // Following by an owner's click would set a walking speed on the dog itself; an unset value
  // shows that no order was carried out.
  EXPECT_FALSE(dog.own.walk_velocity);
}

TEST_F(DogTest, ADogIsReadyToBreedAfterSixFeedings) {
  start();
  Mob& dog = add_anns_dog();
  ann().hold("mobs:meat_raw 99");
  // Five feedings must not be enough. The stack of 99 makes sure that the count, not the food, is
  // what decides.
  click(dog, 5);
  EXPECT_FALSE(dog.horny);
  click(dog);
  EXPECT_TRUE(dog.horny);
}

}  // namespace
}  // namespace terravox
