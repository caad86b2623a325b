/*
 * Lets mobs run through their own steps and watches them change between standing, walking and
 * attacking. Definitions are adjusted copies with chances of 0 or 100, so that random choices
 * become certain, and mobs are either left to themselves or set on Ann with do_attack. Results are
 * read from the state, the position and the health of Ann or her mount after a stretch of world
 * time.
 */
#include "mods/mobs/mobs/fighting/attack.hpp"
#include "mods/mobs/mobs/moving/movement.hpp"
#include "tests/mods/mobs/behaviour_fixture.hpp"

namespace terravox {
namespace {

using MobStatesTest = MobBehaviourTest;

MobTypeDef walker_definition(int stand_chance) {
  MobTypeDef walker = dummy_definition();
  walker.walk_chance = 100;
  walker.stand_chance = stand_chance;
  return walker;
}

TEST_F(MobStatesTest, WalksAndStandsByItsChancesUnlessOrderedToStand) {
  Mob& restless = add(walker_definition(100), {5, 0, 0});
  Mob& tireless = add(walker_definition(0), {-5, 0, 0});
  Mob& ordered = add(walker_definition(0), {0, 0, 5});
  ordered.own.order = MobOrder::stand;
  MobTypeDef bird = walker_definition(100);
  bird.fly = true;
  bird.keep_flying = true;
  Mob& flier = add(bird, {0, 5, -5});

  // By 1.5 seconds the restless mob has started to walk, and a second later its stand chance of
  // 100 has stopped it. The flier has the same chance but keeps_flying holds it in motion.
  world.run_for(1.5s);
  EXPECT_EQ(restless.state, MobState::walk);
  EXPECT_NEAR(get_velocity(restless), 1, 1e-6);

  world.run_for(1s);
  EXPECT_EQ(restless.state, MobState::stand);
  EXPECT_EQ(get_velocity(restless), 0);
  EXPECT_EQ(tireless.state, MobState::walk);
  EXPECT_EQ(flier.state, MobState::walk);
  EXPECT_EQ(ordered.state, MobState::stand);
}

TEST_F(MobStatesTest, StopsAtACliff) {
  // A pit five nodes deep begins at z = 3, so a mob walking along +z has to stop around z = 2.
  world.fill({{3, -5, 3}, {7, -1, 5}}, "air");
  MobTypeDef timid = walker_definition(0);
  timid.fear_height = 2;
  Mob& mob = add(timid, {5, 0, 0});
  set_yaw(mob, 0, 1);

  world.run_for(8s);
  EXPECT_EQ(mob.state, MobState::stand);
  EXPECT_THAT(mob.position(), IsNear(Vec3{5, -0.5, 2}, 0.5));
}

TEST_F(MobStatesTest, HeadsForLandWhenNextToWaterThatHurtsIt) {
  // The glass floor leaves the single dirt node at x = 4 as the land to make for. With water at x
  // = 9, the mob at x = 8 must walk along -x.
  world.fill({{2, -1, -6}, {14, -1, 6}}, "default:glass");
  world.put({9, -1, 0}, "default:water_source");
  world.put({4, -1, 0}, "default:dirt");
  MobTypeDef dry = walker_definition(0);
  dry.water_damage = 1;
  Mob& mob = add(dry, {8, 0, 0});
  mob.object().obj_place_at({8, -0.49, 0});
  mob.state = MobState::walk;

  ASSERT_TRUE(world.run_until([&] { return get_velocity(mob) > 0; }, 2s));
  EXPECT_THAT(mob.object().obj_velocity(), IsNear(Vec3{-1, 0, 0}, 0.01));
}

TEST_F(MobStatesTest, ZombieClosesInAndBitesAboutOnceASecondUntilAnnIsOutOfView) {
  MobTypeDef shaded = zombie_definition();
  // Without this the daylight would wear the zombie down before it reached Ann.
  shaded.light_damage = 0;
  Mob& zombie = add(shaded, {0, 0, 5});

  ASSERT_TRUE(world.run_until([&] { return ann.handle().obj_health() < 20; }, 15s));
  EXPECT_EQ(ann.handle().obj_health(), 18);
  EXPECT_NEAR(distance_to_ann(zombie), 2, 0.1);
  EXPECT_TRUE(ann.heard("mobs_zombie.2"));
  world.run_for(3.5s);
  // Three more bites of 2 within 3.5 seconds take her from 18 to 12.
  EXPECT_EQ(ann.handle().obj_health(), 12);

  ann.go({0, 0, -14});
  world.step(2);
  EXPECT_EQ(zombie.state, MobState::stand);
  EXPECT_FALSE(zombie.attack);
}

TEST_F(MobStatesTest, StrikesNeitherThroughAWallNorFourNodesUp) {
  world.fill({{1, 0, -1}, {1, 2, 1}}, "default:stone");
  Mob& walled_off = add(hunter_definition(), {2, 0, 0});
  do_attack(walled_off, ann.handle());
  world.run_for(3s);
  // It still wants to attack; the wall merely keeps its blows from landing. Ann's health is
  // checked once, at the end, for both mobs.
  EXPECT_EQ(walled_off.state, MobState::attack);
  walled_off.object().obj_despawn();

  world.put({0, 4, 0}, "default:stone");
  ann.go({0, 5, 0});
  Mob& below = add(hunter_definition(), {-4, 0, 0});
  do_attack(below, ann.handle());
  world.run_for(3s);
  EXPECT_THAT(below.position(), IsNear(Vec3{-4, -0.5, 0}, 0.01));
  EXPECT_EQ(ann.handle().obj_health(), 20);
}

TEST_F(MobStatesTest, CustomAttackIsAskedOnEveryStepUntilItLetsTheStrikeGo) {
  int calls = 0;
  MobTypeDef hesitant = hunter_definition();
  // The fourth call is the first to return true. Waiting for call 1 and stepping twice makes three
  // calls without harm, and one more step releases the ordinary strike for 2.
  hesitant.custom_attack = [&](Mob&, Vec3) { return ++calls == 4; };
  add(hesitant, {1, 0, 0});

  ASSERT_TRUE(world.run_until([&] { return calls == 1; }, 3s));
  world.step(2);
  EXPECT_EQ(ann.handle().obj_health(), 20);
  world.step();
  EXPECT_EQ(ann.handle().obj_health(), 18);
}

TEST_F(MobStatesTest, AStrikeAtARiderHitsTheMount) {
  Mob& horse = add(horse_definition(), {2, 0, 0});
  ann.right_click(horse.object());
  MobTypeDef tall = hunter_definition();
  tall.reach = 3;
  Mob& hunter = add(tall, {4, 0, 0});

  ASSERT_TRUE(world.run_until([&] { return horse.health < 100; }, 4s));
  // The hunter's target itself changes from Ann to the horse, so she stays unhurt.
  EXPECT_EQ(hunter.attack, horse.object());
  EXPECT_EQ(ann.handle().obj_health(), 20);
}

TEST_F(MobStatesTest, AFlierDescendsToItsTarget) {
  MobTypeDef bat = hunter_definition();
  bat.fly = true;
  add(bat, {4, 6, 0});
  EXPECT_TRUE(world.run_until([&] { return ann.handle().obj_health() < 20; }, 10s));
}

}  // namespace
}  // namespace terravox
