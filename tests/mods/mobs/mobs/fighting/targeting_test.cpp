/*
 * Checks whom mobs turn to: the target a hunter picks, the stranger a shy mob flees, and the
 * player a lured or escorting mob follows, besides how a stranded swimmer behaves. The choice
 * tests arrange candidates around one fixed cell and call general_attack directly, so no time
 * passes between setup and result. The others mostly let the world run and read the mob's state,
 * and the escort test calls follow_flop by hand to see each batch of players separately.
 */
#include "mods/mobs/mobs/fighting/targeting.hpp"

#include "builtin/game/players/player_rotation.hpp"
#include "mods/mobs/mobs/moving/following.hpp"
#include "tests/mods/mobs/behaviour_fixture.hpp"

namespace terravox {
namespace {

using MobTargetingTest = MobBehaviourTest;

/// Whom a new mob of that type picks at its first look.
class MobTargetChoiceTest : public MobBehaviourTest {
 protected:
  using MobBehaviourTest::MobBehaviourTest;

  // Lets a fresh hunter at {4, 0, 0} look once and returns its target, a handle that tests false
  // if it found none. The hunter is removed again so that the next call in the same test meets the
  // same surroundings.
  ObjectHandle choice_of(const std::function<void(MobTypeDef&)>& change = [](MobTypeDef&) {}) {
    MobTypeDef definition = hunter_definition();
    change(definition);
    Mob& hunter = add(definition, {4, 0, 0});
    general_attack(hunter);
    hunter.object().obj_despawn();
    return hunter.attack;
  }
};

TEST_F(MobTargetChoiceTest, PicksTheNearestThatItsFlagsAllow) {
  const ObjectHandle player = ann.handle();
  const ObjectHandle pig = add_mob(world, pig_name, {4, 0, 2}).object();
  const ObjectHandle zombie = add_mob(world, zombie_name, {4, 0, -6}).object();
  // Nearer than any of them, and never a target.
  world.game().objects.drop_item_at({4, 0, 1}, world.pile("default:apple"));

  // Seen from the hunter, the pig is 2 nodes away, the zombie 6, and Ann in between. Allowing
  // monsters therefore changes nothing, while allowing animals makes the pig the nearest.
  EXPECT_EQ(choice_of(), player);
  EXPECT_EQ(choice_of([](auto& type) { type.attack_animals = true; }), pig);
  EXPECT_EQ(choice_of([](auto& type) { type.attacks_monsters = true; }), player);
  // A list of names shuts out whoever is not on it, so the farthest candidate wins here; with the
  // player listed too, distance decides again.
  EXPECT_EQ(choice_of([](auto& type) { type.specific_attack = {"creatures:zombie"}; }), zombie);
  EXPECT_EQ(choice_of([](auto& type) { type.specific_attack = {"creatures:zombie", "player"}; }), player);

  // Each change alone must leave the hunter without a target. The chance counts against attacking,
  // as 100 rules it out.
  EXPECT_FALSE(choice_of([](auto& type) { type.type = MobKind::animal; }));
  EXPECT_FALSE(choice_of([](auto& type) { type.passive = true; }));
  EXPECT_FALSE(choice_of([](auto& type) { type.attack_players = false; }));
  EXPECT_FALSE(choice_of([](auto& type) { type.docile_by_day = true; }));
  EXPECT_FALSE(choice_of([](auto& type) { type.attack_chance = 100; }));
  EXPECT_FALSE(choice_of([](auto& type) { type.view_range = 3; }));
}

TEST_F(MobTargetChoiceTest, LeavesAHiddenOrCreativePlayerAlone) {
  // Two stones, one above the other, close the line of sight at the height of Ann's body.
  world.put({2, 1, 0}, "default:stone");
  world.put({2, 0, 0}, "default:stone");
  EXPECT_FALSE(choice_of());

  ann.go({4, 0, 4});
  EXPECT_TRUE(choice_of());
  ann.grant("creative");
  EXPECT_FALSE(choice_of());
}

TEST_F(MobTargetingTest, TurningInvisibleEndsAnAttackForGood) {
  Mob& hunter = add(hunter_definition(), {8, 0, 0});
  ASSERT_TRUE(world.run_until([&] { return hunter.state == MobState::attack; }, 2s));

  ann.hold("pep:invisible");
  ann.client().right_click({});
  world.run_for(5s);
  EXPECT_EQ(hunter.state, MobState::stand);
  // Full health shows that no blow landed, before the potion or after it.
  EXPECT_EQ(ann.handle().obj_health(), 20);
}

TEST_F(MobTargetingTest, FleesFromStrangersButNotFromItsOwner) {
  MobTypeDef shy = dummy_definition();
  shy.runaway_from = {"player"};
  Mob& wild = add(shy, {0, 0, 3});
  Mob& owned = add(shy, {3, 0, 0});
  owned.own.owner = "Ann";

  world.run_for(1.5s);
  EXPECT_EQ(wild.state, MobState::runaway);
  EXPECT_EQ(owned.state, MobState::stand);
  ASSERT_TRUE(world.run_until([&] { return wild.state == MobState::stand; }, 8s));
  // It began at z 3, so it ran straight on, away from Ann, and not just until out of her sight.
  EXPECT_GT(wild.position().z, 6);
}

TEST_F(MobTargetingTest, APigComesToAnApple) {
  Mob& pig = add_mob(world, pig_name, {4, 0, 0});
  ann.hold("default:apple");
  ASSERT_TRUE(world.run_until([&] { return distance_to_ann(pig) <= 2; }, 20s));
  EXPECT_EQ(pig.following, ann.handle());

  ann.hold("default:stick");
  // What Ann holds keeps being checked after the pig was lured, so swapping the apple for a stick
  // ends the following.
  world.run_for(1.2s);
  EXPECT_FALSE(pig.following);
}

TEST_F(MobTargetingTest, LikesItsItemsAndGroupsButNothingWithAnEmptyList) {
  Mob& wolf = add_mob(world, wolf_name, {3, 0, 0});
  const auto likes = [&](std::string_view item) {
    ann.hold(item);
    return follow_holding(wolf, ann.handle());
  };
  EXPECT_TRUE(likes("default:bone"));
  EXPECT_TRUE(likes("mobs:pork_raw"));
  EXPECT_FALSE(likes("mobs:pork"));

  // An empty list set on the mob still overrides the type's list; only an unset one falls back to
  // it.
  wolf.own.follow = NameList{};
  EXPECT_FALSE(likes("default:bone"));
  EXPECT_FALSE(likes(""));
}

TEST_F(MobTargetingTest, AStrandedFishFlopsUntilItIsBackInWater) {
  MobTypeDef swimmer = dummy_definition();
  swimmer.fly = true;
  swimmer.fly_in = {"default:water_source"};
  Mob& fish = add(swimmer, {5, 3, 0});

  world.run_for(2s);
  EXPECT_EQ(fish.state, MobState::flop);
  EXPECT_NEAR(fish.position().y, -0.5, 0.01);

  // The water takes the cell the fish lies in, and being in a node named in fly_in is what ends
  // the flopping.
  world.put({5, 0, 0}, "default:water_source");
  world.run_for(1.5s);
  EXPECT_EQ(fish.state, MobState::stand);
}

class MobCrowdTest : public MobTargetChoiceTest {
 protected:
  // The setting must go through the constructor because the fixture's world is already running
  // when a test body starts.
  MobCrowdTest() : MobTargetChoiceTest(true, {{"enable_damage", "false"}}) {}
};

TEST_F(MobCrowdTest, NoPlayerIsATargetWithoutDamage) {
  EXPECT_FALSE(choice_of());
}

TEST_F(MobCrowdTest, AnEscortFindsItsOwnerABatchAtATimeAndKeepsNobodyElse) {
  // With two players a step, the five players take several calls to get through.
  world.game().rotation.players_per_step = 2;
  for (const char* name : {"Bob", "Cid", "Dee"}) world.join(name).go({-12, 0, 0});
  TestPlayer& eve = world.join("Eve");
  eve.go({4, 0, 3});
  MobTypeDef escort = dummy_definition();
  escort.type = MobKind::npc;
  escort.order = MobOrder::follow;
  escort.owner = "Eve";
  Mob& npc = add(escort, {3, 0, 0});

  follow_flop(npc);  // Picks Ann, and drops her.
  follow_flop(npc);  // Looks at Bob and Cid.
  EXPECT_FALSE(npc.following);
  // This batch holds Dee and Eve, and only the owner is kept.
  follow_flop(npc);
  EXPECT_EQ(npc.following, eve.handle());
}

}  // namespace
}  // namespace terravox
