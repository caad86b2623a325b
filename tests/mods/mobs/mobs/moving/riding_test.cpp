/*
 * Follows a horse and its rider from mounting to letting go, and checks how keys and view become
 * motion. The fixture seats Ann before each test starts, and the horse's riding state is then
 * compared with her attachment, camera and animation, which have to change together. Some tests
 * hold keys while the world steps; others call drive or fly themselves, so that time and position
 * do not blur the numbers.
 */
#include "mods/mobs/mobs/moving/riding/riding.hpp"

#include <numbers>

#include "mods/mobs/mobs/fighting/death.hpp"
#include "mods/mobs/mobs/moving/movement.hpp"
#include "mods/mobs/mobs/moving/riding/driving.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "tests/mods/mobs/behaviour_fixture.hpp"

namespace terravox {
namespace {

/// Ann sits on a horse at x = 2, and both face +z.
class RidingTest : public MobBehaviourTest {
 protected:
  // The horse already exists here, since members are initialised before the constructor body. The
  // step lets the requested turn to yaw 0 take place before Ann mounts.
  RidingTest() {
    set_yaw(horse, 0, 1);
    world.step();
    ann.right_click(horse.object());
  }

  PlayerApi& bodies() { return world.mod<PlayerApi>(); }
  Vec3 velocity() { return horse.object().obj_velocity(); }

  Mob& horse = add(horse_definition(), {2, 0, 0}, "horse");
};

TEST_F(RidingTest, AClickSeatsAndAnotherSetsDownOnTheFirstFreeNeighbour) {
  const PlayerHandle rider = ann.handle();
  EXPECT_EQ(rider.obj_attachment_parent(), horse.object());
  EXPECT_EQ(rider.player_view().first_person_offset, (Vec3{0, 5, 0}));
  world.run_for(0.3s);
  EXPECT_EQ(bodies().get_animation(rider).animation, "ride");

  // Glass at head and body height blocks the +x side, so Ann has to be set down at x = 1 instead.
  world.fill({{3, 1, 0}, {3, 2, 0}}, "default:glass");
  ann.right_click(horse.object());
  EXPECT_FALSE(horse.riding.driver);
  EXPECT_FALSE(bodies().player_attached(rider));
  EXPECT_EQ(rider.player_view().first_person_offset, Vec3{});
  // The new position arrives a moment after the dismount, so the test waits for x to leave 2
  // before measuring it.
  ASSERT_TRUE(world.run_until([&] { return rider.obj_position().x != 2; }, 0.2s));
  EXPECT_THAT(rider.obj_position(), IsNear(Vec3{1, 1.4, 0}, 0.3));
}

TEST_F(RidingTest, DyingLeavingOrChangingMountsFreesTheHorse) {
  Mob& other = add_mob(world, "creatures:horse", {2, 0, 2});
  attach(other, ann.handle());
  // Attaching twice to the same mount must leave her seated there, while the first horse has
  // already been freed.
  attach(other, ann.handle());
  EXPECT_FALSE(horse.riding.driver);
  EXPECT_EQ(other.riding.driver, ann.handle());

  ann.handle().obj_set_health(0);
  EXPECT_FALSE(other.riding.driver);
  EXPECT_FALSE(ann.handle().obj_attachment_parent());

  ann.client().request_respawn();
  attach(horse, ann.handle());
  // The snapshot is taken while Ann rides, to show that a horse restored from it comes back
  // without a driver.
  const std::string stored = horse.snapshot_static_data();
  EXPECT_FALSE(add_mob(world, "creatures:horse", {2, 0, 4}, stored).riding.driver);
  ann.leave();
  EXPECT_EQ(horse.riding.driver, PlayerHandle{});
}

TEST_F(RidingTest, AMountThatIsRemovedOrDyingLetsGoOfItsRider) {
  const PlayerHandle rider = ann.handle();
  remove_mob(horse);
  EXPECT_FALSE(bodies().player_attached(rider));
  EXPECT_EQ(rider.player_view().first_person_offset, Vec3{});

  MobTypeDef slow_to_die = horse_definition();
  // With a death clip the mount lingers after its health is gone, so the rider has to be released
  // when dying begins and not when the object disappears.
  slow_to_die.animation.clips["die"] = {0, 30};
  Mob& other = add(slow_to_die, {2, 0, 2});
  attach(other, rider);
  other.health = 0;
  check_for_death(other, {});
  EXPECT_TRUE(other.exists());
  EXPECT_FALSE(rider.obj_attachment_parent());
  EXPECT_FALSE(bodies().player_attached(rider));
}

TEST_F(RidingTest, GallopsAlongTheViewCoastsToAStopAndBacksSlowly) {
  ann.client().face(std::numbers::pi / 2, 0);
  ann.client().hold_keys({.forward = true});
  world.run_for(2s);
  // A yaw of pi / 2 looks along -x. The tolerance accepts a gallop between about 5 and 6 nodes a
  // second.
  EXPECT_THAT(velocity(), IsNear(Vec3{-5.5, 0, 0}, 0.51));
  EXPECT_NEAR(ann.handle().obj_position().x, horse.position().x, 0.4);
  EXPECT_EQ(horse.object().obj_animation().frames.first, 41);

  ann.client().hold_keys({.backward = true});
  world.run_for(2s);
  EXPECT_THAT(velocity(), IsNear(Vec3{1.5, 0, 0}, 0.51));

  ann.client().hold_keys({});
  // Without keys the horse slows gradually, hence the long run before it must be exactly at rest
  // and back on its standing frames.
  world.run_for(11s);
  EXPECT_EQ(velocity(), Vec3{});
  EXPECT_EQ(horse.object().obj_animation().frames.first, 106);
}

TEST_F(RidingTest, JumpsOnlyFromTheGround) {
  ann.client().hold_keys({.jump = true});
  world.step();
  EXPECT_EQ(velocity().y, 3);
  // The key is still held, yet the upward speed falls from 3 to below 2, so no second jump was
  // started in the air.
  world.step(3);
  EXPECT_LT(velocity().y, 2);
}

TEST_F(RidingTest, KeysTurnItUnlessItIsAskedToBackAndCannot) {
  horse.riding.alt_turn = true;
  ann.client().hold_keys({.left = true});
  world.step(4);
  // Four steps turn it by 0.2 in total, or 0.05 a step.
  EXPECT_NEAR(horse.object().obj_heading(), 0.2, 1e-9);

  // With no reverse speed, holding back cancels the whole drive: the heading stays at 0.2 and
  // neither the turn nor the jump happens.
  horse.riding.max_speed_reverse = 0;
  ann.client().hold_keys({.backward = true, .left = true, .jump = true});
  world.step(4);
  EXPECT_NEAR(horse.object().obj_heading(), 0.2, 1e-9);
  EXPECT_EQ(velocity(), Vec3{});
}

TEST_F(RidingTest, FloatsAcrossALake) {
  world.fill({{-1, -4, 3}, {5, -1, 12}}, "default:water_source");
  ann.client().hold_keys({.forward = true});
  double lowest = 0;
  EXPECT_TRUE(world.run_until(
      [&] {
        lowest = std::min(lowest, horse.position().y);
        return horse.position().z > 14;
      },
      6s));
  // The lake is four nodes deep, so this bound tells floating from walking along the bottom.
  EXPECT_GT(lowest, -1.5);
}

TEST_F(RidingTest, WadesSlowlyAndBurnsInLava) {
  horse.riding.terrain_type = 0;
  world.put({2, -1, 0}, "default:lava_source");
  horse.riding.v = 1;
  // The speed is put back to 4.02 before each half-second drive and must come out as 1. Burning
  // waits for the third drive, which takes 5 health.
  for (const double health : {100, 100, 95}) {
    horse.object().obj_set_velocity({0, 0, 4.02});
    drive(horse, {}, 0.5);
    EXPECT_NEAR(velocity().z, 1, 1e-9);
    EXPECT_EQ(horse.health, health);
  }
}

TEST_F(RidingTest, AWingedMountClimbsAndLevelsOff) {
  horse.object().obj_place_at({2, 5, 0});
  const auto climb_rate_after = [&](PlayerControls keys, int steps) {
    ann.client().hold_keys(keys);
    // Calling drive directly, with no world step between, leaves it alone to change the climb
    // rate.
    for (int step = 0; step < steps; ++step) drive(horse, {.can_fly = true}, 0.05);
    return velocity().y;
  };
  EXPECT_NEAR(climb_rate_after({.jump = true}, 7), 5, 1e-9);
  EXPECT_EQ(horse.object().obj_acceleration(), Vec3{});
  // Ten idle steps take the climb from 5 to 4, so the mount eases off by a tenth a step instead of
  // dropping.
  EXPECT_NEAR(climb_rate_after({}, 10), 4, 1e-9);
  EXPECT_NEAR(climb_rate_after({.sneak = true}, 12), -5, 1e-9);
}

TEST_F(RidingTest, FreeFlightFollowsTheViewAndShoots) {
  ann.client().hold_keys({.forward = true, .sneak = true, .ctl_primary_button = true});
  fly(horse, {.speed = 8, .arrow = arrow_name});
  EXPECT_THAT(velocity(), IsNear(Vec3{0, 2, 8}, 1e-9));

  ASSERT_EQ(world.entities(arrow_name).size(), 1U);
  const ObjectHandle arrow = world.entities(arrow_name).front();
  // The arrow starts 2.5 nodes ahead of the horse and flies level at 6 along +z.
  EXPECT_THAT(arrow.obj_position(), IsNear(Vec3{2, 1, 2.5}, 1e-6));
  EXPECT_THAT(arrow.obj_velocity(), IsNear(Vec3{0, 0, 6}, 1e-9));
}

}  // namespace
}  // namespace terravox
