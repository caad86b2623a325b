/*
 * Checks how a mob turns, walks, swims, jumps, falls and picks its animation frames. Most tests
 * call one movement function directly on a mob that has just been added, then read the velocity,
 * heading or delay it leaves on the mob or its object. State that a world step would otherwise
 * supply, such as the node stood in or on, is therefore set by hand. The fall test differs: it
 * lets the world run and judges by the health that is left.
 */
#include "mods/mobs/mobs/moving/movement.hpp"

#include <numbers>
#include <set>

#include "builtin/game/items/item_registry.hpp"
#include "mods/mobs/mobs/appearance/animation.hpp"
#include "mods/mobs/mobs/moving/flight.hpp"
#include "mods/mobs/mobs/moving/jumping.hpp"
#include "mods/mobs/mobs/moving/terrain/senses.hpp"
#include "tests/mods/mobs/mob_test.hpp"

namespace terravox {
namespace {

using std::numbers::pi;
using testing::ElementsAre;
using MobMovementTest = MobTest;

TEST_F(MobMovementTest, FacesATargetOnAnySideAndTurnsTheShortWayRound) {
  start_with({.rotate = 90});
  Mob& mob = add_mob(world(), subject_name, {5, 0, 0});
  for (const Vec3 offset : {Vec3{0, 0, 3}, {0, 0, -3}, {3, 0, 0}, {-3, 0, 0}, {2, 0, -1}, {-1, 0, 2}}) {
    // Heading and velocity are checked together: at speed 1 the velocity must equal the unit
    // vector towards the offset, so a yaw wrong by a quadrant or a sign fails on at least one
    // side.
    yaw_to_pos(mob, mob.position() + offset);
    set_velocity(mob, 1);
    EXPECT_NEAR(vector::distance(mob.object().obj_velocity(), vector::normalize(offset)), 0, 1e-9);
  }
  // A point straight above gives no horizontal direction, and the yaw returned is then 0.
  EXPECT_EQ(yaw_to_pos(mob, mob.position().raised(2)), 0);

  // The turn from 0.1 to 6.2 is spread over two steps and crosses zero. The short way is 2 * pi -
  // 6.1, about 0.183, so the first step ends near 0.1 - 0.092 = 0.008 and the second exactly on
  // 6.2, not on its negative equivalent.
  set_yaw(mob, 0.1);
  set_yaw(mob, 6.2, 2);
  continue_turn(mob);
  EXPECT_NEAR(mob.object().obj_heading(), 0.1 - (2 * pi - 6.1) / 2, 1e-9);
  continue_turn(mob);
  EXPECT_EQ(mob.object().obj_heading(), 6.2);
}

TEST_F(MobMovementTest, LiquidsSlowWalkersButNotFishAndNeighboursPushThePushable) {
  start_with({.fly = true, .fly_in = {"default:water_source"}, .pushable = true});
  Mob& pig = add_mob(world(), pig_name, {5, 0, 0});
  Mob& fish = add_mob(world(), subject_name, {-5, 0, 0});
  // No step runs here, so the liquid must be set before set_velocity reads it. The pig's 2 is
  // halved to 1, while the fish keeps its 2 because water is its fly_in medium.
  pig.standing_in = fish.standing_in = game().items.make_node("default:water_source").type;
  set_velocity(pig, 2);
  set_velocity(fish, 2);
  EXPECT_DOUBLE_EQ(get_velocity(pig), 1);
  EXPECT_DOUBLE_EQ(get_velocity(fish), 2);

  // The pig stands 0.5 along +x, so a fish asked to stand still is pushed by 0.5 along -x.
  pig.object().obj_place_at(fish.position() + Vec3{0.5, 0, 0});
  set_velocity(fish, 0);
  EXPECT_EQ(fish.object().obj_velocity(), (Vec3{-0.5, 0, 0}));
}

TEST_F(MobMovementTest, AStrandedFishHeadsForWaterBesideOrBelowIt) {
  start_with({.fly = true, .fly_in = {"default:water_source"}});
  Mob& fish = add_mob(world(), subject_name, {5, 0, 0});
  // Water overhead does not count as a way out, so no correction is made.
  world().put({5, 1, 0}, "default:water_source");
  EXPECT_FALSE(attempt_flight_correction(fish));

  world().put({6, -1, 0}, "default:water_source");
  EXPECT_TRUE(attempt_flight_correction(fish));
  EXPECT_EQ(fish.object().obj_velocity(), vector::direction(fish.position(), {6, -1, 0}));
}

TEST_F(MobMovementTest, JumpsOntoAStepButTurnsAwayFromFencesAndWalls) {
  start({}, [](Mobs& framework) { framework.game.items.define_node("creatures:fence", {}); });
  struct Obstacle {
    std::string_view front;
    std::string_view above;
    bool jumps;
    bool turns;
  };
  for (const Obstacle& obstacle : {Obstacle{"default:stone", "air", true, false},
                                   {"air", "air", false, false},
                                   {"default:snow", "air", false, false},
                                   {"creatures:fence", "air", false, true},
                                   {"default:stone", "default:stone", false, true}}) {
    SCOPED_TRACE(obstacle.front);
    world().put({5, 0, 1}, obstacle.front);
    world().put({5, 1, 1}, obstacle.above);
    Mob& pig = add_mob(world(), pig_name, {5, 0, 0});
    // The jump check depends on the ground under the mob, which is filled in here because the
    // world does not step.
    pig.standing_on = world().map().read_node({5, -1, 0}).type;
    pig.delay = 0;

    // Four checks in a row leave the delay at 0. For an obstacle that cannot be jumped, the fifth
    // one below makes the mob turn away and sets the delay to 12; open air and snow never lead to
    // a turn.
    for (int check = 0; check < 4; ++check) EXPECT_EQ(do_jump(pig), obstacle.jumps);
    EXPECT_EQ(pig.object().obj_velocity().y, obstacle.jumps ? 4 : 0);
    EXPECT_EQ(pig.delay, 0);
    do_jump(pig);
    EXPECT_EQ(pig.delay, obstacle.turns ? 12 : 0);
  }
}

TEST_F(MobMovementTest, AFallHurtsBeyondFiveNodesUnlessItEndsInWater) {
  start_with({.hp_min = 10});
  world().fill({{-6, -5, -1}, {-4, -1, 1}}, "default:water_source");
  // Five nodes are free of harm and each further one costs a point: a fall of 5 leaves 10, a fall
  // of 9 leaves 10 - 4 = 6.
  Mob& low = add_standing(subject_name, {5, 5, 5});
  Mob& high = add_standing(subject_name, {5, 9, -5});
  Mob& diver = add_standing(subject_name, {-5, 12, 0});
  world().run_for(4s);
  // Moving the diver to dry land at rest shows that its long fall was forgotten in the water and
  // is not charged when it next touches ground.
  diver.object().obj_place_at({-10, 0, 0});
  diver.object().obj_set_velocity({});
  world().run_for(2s);

  EXPECT_EQ(low.health, 10);
  EXPECT_EQ(high.health, 6);
  EXPECT_EQ(diver.health, 10);
}

TEST_F(MobMovementTest, FearsDeepDropsAndHarmfulLandings) {
  start();
  Mob& pig = add_mob(world(), pig_name, {5, 0, 0});
  // A drop of one node is accepted. From here on the node at y = -2 decides: water is a fine
  // landing, lava or more air makes it a cliff.
  world().put({5, -1, 1}, "air");
  EXPECT_FALSE(is_at_cliff(pig));
  world().put({5, -2, 1}, "default:water_source");
  EXPECT_FALSE(is_at_cliff(pig));
  world().put({5, -2, 1}, "default:lava_source");
  EXPECT_TRUE(is_at_cliff(pig));
  world().put({5, -2, 1}, "air");
  EXPECT_TRUE(is_at_cliff(pig));
  EXPECT_FALSE(is_at_cliff(add_mob(world(), zombie_name, {5, 0, 0}))) << "it fears no height";
}

TEST_F(MobMovementTest, SeesThroughPlantsButNotThroughAWallBehindThem) {
  start();
  const Mob& pig = add_mob(world(), pig_name, {5, 0, 0});
  world().fill({{5, 0, 2}, {5, 0, 3}}, "default:grass");
  EXPECT_TRUE(line_of_sight(pig, {5, 0, 0}, {5, 0, 8}));
  world().put({5, 0, 6}, "default:stone");
  EXPECT_FALSE(line_of_sight(pig, {5, 0, 0}, {5, 0, 8}));
  EXPECT_FALSE(line_of_sight(pig, {5, 0, 0}, nowhere));
}

TEST_F(MobMovementTest, WalksTowardsTheNodeThatItStaysNear) {
  start_with({.stay_near = StayNear{{"default:wood"}, 1}});
  Mob& mob = add_mob(world(), subject_name, {5, 0, 0});
  // Six nodes away is out of reach of the search; the wood placed at five nodes below is found.
  world().put({5, 0, -6}, "default:wood");
  EXPECT_FALSE(do_stay_near(mob));
  world().put({5, 0, -5}, "default:wood");
  EXPECT_TRUE(do_stay_near(mob));
  EXPECT_DOUBLE_EQ(mob.object().obj_velocity().z, -1);
}

TEST_F(MobMovementTest, AnAnimationKeepsItsVariantExceptForStrikes) {
  start_with({.animation = {.speed_normal = 20,
                            .clips = {{"walk", {10, 19}},
                                      {"walk1", {20, 29}},
                                      {"punch", {30, 39}},
                                      {"punch2", {40, 49}},
                                      {"hide", {50, 59, 5, false}}}}});
  Mob& mob = add_mob(world(), subject_name, {5, 0, 0});
  const auto frames_played = [&](MobAnimation animation, AnimationStart start) {
    std::set<int> first_frames;
    for (int count = 0; count < 40; ++count) {
      set_animation(mob, animation, start);
      first_frames.insert(mob.object().obj_animation().frames.first);
    }
    return first_frames;
  };
  EXPECT_EQ(frames_played(MobAnimation::walk, AnimationStart::if_new).size(), 1U);
  // The set is sorted, so both walk variants show up as 10 and 20 once a forced start draws anew.
  EXPECT_THAT(frames_played(MobAnimation::walk, AnimationStart::forced), ElementsAre(10, 20));
  EXPECT_THAT(frames_played(MobAnimation::punch, AnimationStart::if_new), testing::IsSupersetOf({30, 40}));
  EXPECT_EQ(mob.object().obj_animation().speed, 20);

  // This clip carries its own speed of 5 and does not loop, which overrides the normal speed of 20
  // used by the clips above.
  set_animation(mob, "hide");
  EXPECT_EQ(mob.object().obj_animation().speed, 5);
  EXPECT_FALSE(mob.object().obj_animation().loops);
}

}  // namespace
}  // namespace terravox
