/*
 * Follows one player through a bed: a click by day seats her, a click at night lays her down and
 * records her respawn point, and a further click, the morning or death gets her up. Sleeping shows
 * in several places at once, namely the set of players in bed, the attachment, the movement
 * factors, the animation and the position, so the tests check that they change together. Alone in
 * the world she makes up everybody, so her night ends without anyone else.
 */
#include "platform/server/settings.hpp"
#include "platform/storage/world_files.hpp"
#include "tests/mods/building/beds/bed_test.hpp"

namespace terravox {
namespace {

class SleepingTest : public BedTest {
 protected:
  std::string spawn_file() { return world.game().world_files.read_world_file("beds_spawns").bytes; }
};

TEST_F(SleepingTest, ByDayAClickSeatsAndASecondStandsUp) {
  const Vec3 stood = ann.handle().obj_position();
  ann.right_click(bed);
  ASSERT_TRUE(in_bed(ann));
  EXPECT_EQ(sleeping().players_in_bed().at("ann").pose, BedPose::sitting);
  EXPECT_TRUE(bodies().player_attached(ann.handle()));
  EXPECT_EQ(ann.handle().player_movement_factors(), (MovementFactors{0, 0, 0}));
  // The pose is played a moment after the click, while the standing animation below is there at
  // once.
  world.run_for(0.3s);
  EXPECT_EQ(bodies().get_animation(ann.handle()).animation, "sit");
  EXPECT_EQ(spawn_file(), "");

  ann.right_click(bed);
  EXPECT_FALSE(in_bed(ann));
  EXPECT_FALSE(bodies().player_attached(ann.handle()));
  EXPECT_EQ(ann.handle().player_movement_factors(), (MovementFactors{1, 1, 1}));
  EXPECT_EQ(bodies().get_animation(ann.handle()).animation, "stand");
  EXPECT_EQ(ann.handle().obj_position(), stood);
  EXPECT_EQ(time(), 0.5);
}

TEST_F(SleepingTest, AtNightShesLiesDownAndTheNightIsSkippedTwoSecondsLater) {
  const Vec3 stood = ann.handle().obj_position();
  set_time(0.9);
  ann.right_click(bed);
  // Half a node from the bed at z 2 towards its head at +z. The yaw of pi has her look along -z,
  // away from the head.
  EXPECT_EQ(ann.handle().obj_position(), (Vec3{0, 0, 2.5}));
  EXPECT_EQ(ann.handle().player_look_yaw(), std::numbers::pi);
  EXPECT_FALSE(ann.handle().player_hud_visibility().show_wielded_item);
  EXPECT_EQ(spawn_file(), "0.0 0.0 2.5 ann\n");
  EXPECT_FALSE(ann.client().open_form()) << "no form in a game of one";

  // 1.9 seconds are just short of the delay; the next 0.2 bring the sum to 2.1 and past it.
  world.run_for(1.9s);
  EXPECT_EQ(bodies().get_animation(ann.handle()).animation, "lay");
  EXPECT_EQ(time(), 0.9);
  world.run_for(0.2s);
  EXPECT_EQ(time(), 0.23);
  EXPECT_THAT(ann.chat(), ElementsAre("Good morning."));
  EXPECT_FALSE(in_bed(ann));
  EXPECT_EQ(ann.handle().obj_position(), stood);
  EXPECT_TRUE(ann.handle().player_hud_visibility().show_wielded_item);
}

TEST_F(SleepingTest, DayEndsAtItsBoundsAndANightClickGetsALyingPlayerUp) {
  // 0.2 and 0.805 bound the day and count as night themselves. The second click in each round gets
  // her up, so that the next round starts with a free bed.
  for (const double night : {0.2, 0.805, 0.0}) {
    set_time(night);
    ann.right_click(bed);
    EXPECT_EQ(sleeping().players_in_bed().at("ann").pose, BedPose::lying) << night;
    ann.right_click(bed);
    EXPECT_FALSE(in_bed(ann)) << night;
  }
  set_time(0.5);
  ann.right_click(bed);
  set_time(0.9);
  ann.right_click(bed);
  EXPECT_EQ(sleeping().players_in_bed().at("ann").pose, BedPose::lying) << "a sitter lies down in his own bed";
}

TEST_F(SleepingTest, WithoutNightSkipTheTimeStays) {
  world.game().settings.setting_put("enable_bed_night_skip", "false");
  set_time(0.9);
  ann.right_click(bed);
  // Longer than the two seconds after which the night would otherwise end.
  world.run_for(3s);
  EXPECT_EQ(time(), 0.9);
  EXPECT_TRUE(in_bed(ann));
}

TEST_F(SleepingTest, AMovingPlayerIsNotPutToBed) {
  set_time(0.9);
  ann.handle().obj_set_velocity({0, 0, 1});
  ann.right_click(bed);
  EXPECT_FALSE(in_bed(ann));
  EXPECT_FALSE(bodies().player_attached(ann.handle()));
}

TEST_F(SleepingTest, AFacingAboveThreeCountsAsItsRemainder) {
  // 5 leaves 1 when divided by 4, which is a head along +x. Half a node from x 0 gives 0.5, and a
  // yaw of pi / 2 looks along -x, away from the head.
  world.put(bed, "beds:bed", 5);
  set_time(0.9);
  ann.right_click(bed);
  EXPECT_EQ(ann.handle().obj_position(), (Vec3{0.5, 0, 2}));
  EXPECT_EQ(ann.handle().player_look_yaw(), std::numbers::pi / 2);
}

TEST_F(SleepingTest, AnOccupiedBedCannotBeDugAndDyeingKeepsItsSleeper) {
  ann.right_click(bed);
  ann.hold("");
  EXPECT_TRUE(ann.dig(bed).refusal);
  EXPECT_EQ(world.name_at(bed), "beds:bed");

  // A plain click by day would get her up, but a click that dyes the bed ends there and leaves her
  // in it.
  ann.hold("dye:blue");
  ann.right_click(bed);
  EXPECT_EQ(world.name_at(bed), "beds:bed_blue");
  EXPECT_TRUE(in_bed(ann));
}

TEST_F(SleepingTest, DyingInBedGetsHimUpWhereHeLay) {
  set_time(0.9);
  ann.right_click(bed);
  ann.handle().obj_set_health(0);
  EXPECT_FALSE(in_bed(ann));
  EXPECT_FALSE(bodies().player_attached(ann.handle()));
  // Getting up by a click takes her back to where she stood before; death leaves her at the place
  // and with the yaw she had on the bed.
  EXPECT_EQ(ann.handle().obj_position(), (Vec3{0, 0, 2.5}));
  EXPECT_EQ(ann.handle().player_look_yaw(), std::numbers::pi);
}

}  // namespace
}  // namespace terravox
