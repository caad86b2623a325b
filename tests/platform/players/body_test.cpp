/*
 * Runs a simulated player through seconds of world time and checks walking, jumping, climbing,
 * swimming, falls, contact damage, breath and death by their results. A test shapes the ground or
 * the movement factors, holds keys, lets the world run and then reads position, motion or health.
 * Held keys stay down until the next hold, so the steps of a test build on one another. A player
 * standing on the fixture's floor has y -0.5, on which the exact comparisons rest.
 */
#include <numbers>

#include "platform/server/settings.hpp"
#include "tests/platform/players/player_fixture.hpp"

namespace terravox {
namespace {

class BodyTest : public PlayerFixture {
 protected:
  void hold(PlayerControls keys) { ann.client().hold_keys(keys); }

  // Each call defines the node anew with just the given ratings and refills the strip. Its long
  // side runs along +z, where forward leads at the starting yaw.
  void floor_with(const GroupRatings& groups) {
    define_node("test:floor", {.item = {.group_ratings = groups}});
    world.fill({{-1, -1, -1}, {1, -1, 30}}, "test:floor");
  }

  /// From the origin, once the player is up to speed.
  double speed_with(PlayerControls keys) {
    ann.go({0, 0, 0});
    hold(keys);
    world.run_for(1s);
    return vector::length(ann.handle().player_motion());
  }

  // The condition returns false each time, so the run lasts the full time and serves only to
  // sample y. Adding 0.5 makes the peak 0 for a player who stays on the floor at -0.5.
  double peak_height_within(std::chrono::duration<double> time) {
    double peak = position().y;
    world.run_until(
        [&] {
          peak = std::max(peak, position().y);
          return false;
        },
        time);
    return peak + 0.5;
  }

  // Health is filled first, so the damage of an earlier fall is not counted again.
  int damage_of_fall_from(int height) {
    ann.handle().obj_set_health(full_health);
    ann.go({0, height, 0});
    world.run_for(4s);
    return full_health - health();
  }
};

TEST_F(BodyTest, WalksWhereItLooksAndComesToAnExactStop) {
  ann.client().face(std::numbers::pi / 2, 0);
  hold({.forward = true});
  // Two seconds at 4 nodes a second make 8 nodes; the tolerance leaves room for gaining speed. At
  // this yaw forward is -x and right is +z.
  world.run_for(2s);
  EXPECT_NEAR(position().x, -8, 0.4);

  hold({.right = true});
  world.run_for(1s);
  EXPECT_NEAR(position().z, 4, 0.5);

  hold({});
  world.run_for(0.5s);
  EXPECT_EQ(ann.handle().player_motion(), Vec3{});
  EXPECT_EQ(position().y, -0.5);
}

TEST_F(BodyTest, SpeedFollowsKeysFactorsAndGround) {
  // Two keys do not add up: 4 along both axes would give about 5.66.
  EXPECT_DOUBLE_EQ(speed_with({.forward = true, .left = true}), 4);
  EXPECT_DOUBLE_EQ(speed_with({.forward = true, .sneak = true}), 1.5);

  ann.handle().player_set_movement_factors({.speed = 2});
  floor_with({{"speed", -25}});
  // 4 doubled by the factor and cut by a quarter by the floor: 4 * 2 * 0.75 = 6.
  EXPECT_DOUBLE_EQ(speed_with({.forward = true}), 6);

  floor_with({{"slippery", 3}});
  hold({});
  world.run_for(0.5s);
  EXPECT_GT(ann.handle().player_motion().z, 3);

  ann.handle().player_set_movement_factors({0, 0, 0});
  EXPECT_EQ(speed_with({.forward = true, .jump = true}), 0);
}

TEST_F(BodyTest, JumpsOneNodeHighUnlessTheGroundForbidsIt) {
  hold({.jump = true});
  EXPECT_NEAR(peak_height_within(2s), 1.25, 0.2);

  floor_with({{"disable_jump", 1}});
  // Lets a jump already in the air come down, or its height would count in the peak measured next.
  world.run_for(2s);
  EXPECT_EQ(peak_height_within(2s), 0);
}

TEST_F(BodyTest, ClimbsHangsAndDescendsOnALadder) {
  define_node("test:ladder", {.is_solid = false, .is_climbable = true});
  world.fill({{0, 0, 0}, {0, 9, 0}}, "test:ladder");
  hold({.jump = true});
  world.run_for(2s);
  hold({});
  world.run_for(2s);
  // Two seconds of climbing raise the player from -0.5 to 5.5, and two more without keys must not
  // let it slip.
  EXPECT_NEAR(position().y, 5.5, 0.01);

  hold({.sneak = true});
  world.run_for(3s);
  EXPECT_EQ(position().y, -0.5);
}

TEST_F(BodyTest, SwimsUpAndOntoTheBank) {
  world.fill({{0, -4, 0}, {0, -1, 0}}, "fixture:water_source");
  world.run_for(8s);
  EXPECT_EQ(position().y, -4.5);

  hold({.forward = true, .jump = true});
  world.run_for(4s);
  EXPECT_GT(position().z, 1);
}

TEST_F(BodyTest, AnAttachedPlayerDoesNotWalkButTheKeysCanBeRead) {
  ann.handle().obj_attach_to(world.join("bob").handle());
  hold({.forward = true, .jump = true});
  world.run_for(1s);
  EXPECT_EQ(position(), (Vec3{0, -0.5, 0}));
  EXPECT_TRUE(ann.handle().player_controls().forward);
}

TEST_F(BodyTest, MovedFarItWaitsForTheGround) {
  ann.handle().obj_place_at({5000, -0.5, 5000});
  world.run_for(3s);
  EXPECT_EQ(position(), (Vec3{5000, -0.5, 5000}));
  EXPECT_EQ(health(), full_health);
  EXPECT_EQ(verdict(ann.client().go_to({40000, 0, 0})), "outside the world");
}

TEST_F(BodyTest, AFallHurtsByItsSpeedAndTheGround) {
  EXPECT_EQ(damage_of_fall_from(8), 0);
  EXPECT_EQ(damage_of_fall_from(27), 10);

  floor_with({{"fall_damage_add_percent", -50}});
  EXPECT_EQ(damage_of_fall_from(27), 5);

  // Only the node landed on changes; the strip around it keeps its halved damage.
  world.put({0, -1, 0}, "fixture:water_source");
  EXPECT_EQ(damage_of_fall_from(27), 0);
}

TEST_F(BodyTest, ContactHurtsEachSecondUnlessDamageIsOff) {
  define_node("test:fire", {.is_solid = false, .contact_damage = 4});
  world.put({0, 1, 0}, "test:fire");
  // Three seconds at 4 each take 12 of the 20 health.
  world.run_for(3s);
  EXPECT_EQ(health(), 8);

  game().settings.setting_put("enable_damage", "false");
  world.run_for(3s);
  // With damage off even a direct write of zero is ignored.
  ann.handle().obj_set_health(0);
  EXPECT_EQ(health(), 8);
}

TEST_F(BodyTest, RunsOutOfBreathBeforeDrowningAndRecoversInTheAir) {
  int breath_events = 0;
  game().handlers.add_player_event_handler([&](PlayerHandle, PlayerEvent event) {
    if (event == PlayerEvent::breath_changed) ++breath_events;
    return false;
  });
  world.fill({{0, -3, 0}, {0, -1, 0}}, "fixture:water_source");
  ann.go({0, -3, 0});
  world.run_for(22s);
  EXPECT_EQ(ann.handle().player_air(), 0);
  // One event for each point of breath lost, and no health lost until then.
  EXPECT_EQ(breath_events, full_breath);
  EXPECT_EQ(health(), full_health);

  world.run_for(4s);
  EXPECT_EQ(health(), 18);

  ann.go({3, 0, 0});
  world.run_for(6s);
  EXPECT_EQ(ann.handle().player_air(), full_breath);
}

TEST_F(BodyTest, DiesOnceAndRespawnsAtTheSpawnUnlessPlaced) {
  int deaths = 0;
  game().handlers.add_player_death_handler([&](PlayerHandle player) {
    ++deaths;
    // Setting the health of a player who is already dying must not count as another death.
    player.obj_set_health(-5);
  });
  EXPECT_EQ(verdict(ann.client().request_respawn()), "you are not dead");

  ann.go({9, 0, 9});
  ann.handle().obj_set_health(-100);
  hold({.forward = true});
  world.run_for(1s);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(position(), (Vec3{9, -0.5, 9}));

  ann.client().request_respawn();
  EXPECT_EQ(position(), (Vec3{0, -0.5, 0}));
  EXPECT_FALSE(ann.client().open_form());

  game().handlers.add_player_respawn_handler([](PlayerHandle player) {
    player.obj_place_at({300, -0.5, 0});
    return true;
  });
  ann.handle().obj_set_health(0);
  // Closing the death form respawns the player just as the request does.
  ann.client().close_form();
  EXPECT_EQ(position(), (Vec3{300, -0.5, 0}));
  EXPECT_EQ(health(), full_health);
}

}  // namespace
}  // namespace terravox
