/*
 * Checks how a night in bed leads to a respawn point in the file beds_spawns, how a later run of
 * the world reads it back, and when points are dropped or refused. The fixture keeps the world on
 * disk and starts at night, since a click by day seats the player without recording a point. Tests
 * that store text by hand restart the world afterwards so that the mod reads it. The last test
 * needs no world and checks the text format alone.
 */
#include <filesystem>
#include <fstream>

#include "mods/building/beds/spawn_file.hpp"
#include "platform/storage/world_files.hpp"
#include "tests/mods/building/beds/bed_test.hpp"

namespace terravox {
namespace {

class BedSpawnsTest : public BedTest {
 protected:
  BedSpawnsTest() : BedTest({.on_disk = true}) { set_time(0.9); }

  std::filesystem::path spawn_path() { return world.folder() / "beds_spawns"; }
  std::string spawn_file() { return world.game().world_files.read_world_file("beds_spawns").bytes; }
  void store_spawn_file(std::string_view text) { std::ofstream(spawn_path(), std::ios::binary) << text; }
  void die_and_respawn() {
    ann.handle().obj_set_health(0);
    ASSERT_TRUE(ann.client().request_respawn());
  }
};

TEST_F(BedSpawnsTest, AfterARestartSheComesBackToLifeOnHerBed) {
  ann.right_click(bed);
  world.run_for(2.1s);
  world.restart();
  TestPlayer& back = world.join("ann");
  back.go({5, 0, 5});
  back.handle().obj_set_health(0);
  ASSERT_TRUE(back.client().request_respawn());
  EXPECT_EQ(back.handle().obj_position(), (Vec3{0, 0, 2.5}));

  back.dig(bed);
  EXPECT_EQ(world.name_at(bed), "air");
  EXPECT_EQ(spawn_file(), "");
}

TEST_F(BedSpawnsTest, RemovingTheBedForgetsThePointsOnItAndNoOthers) {
  // A z of 2.6 is nearer to the head's cell at z 3 than to the bed's node at z 2, and clearing the
  // node must still drop this point.
  store_spawn_file("0.0 0.0 2.6 ann\n7.0 0.0 7.0 bob\n");
  world.restart();
  world.join("ann");
  world.map().clear_node(bed);
  EXPECT_EQ(spawn_file(), "7.0 0.0 7.0 bob\n");
}

TEST_F(BedSpawnsTest, DamagedLinesAreSkippedWithALogLineAndTheRestRead) {
  store_spawn_file("1.0 2.0 3.0 bob\nnonsense\n4.5 x 6 cy\n1 2 3 \n-1.5 0 9 ann\n");
  world.restart();
  EXPECT_TRUE(world.logged("Line 2 of the file beds_spawns is damaged"));
  EXPECT_TRUE(world.logged("Line 4 of the file beds_spawns is damaged"));
  ASSERT_TRUE(world.mod<Beds>().sleeping.spawns());
  EXPECT_EQ(write_spawn_file(*world.mod<Beds>().sleeping.spawns()), "-1.5 0.0 9.0 ann\n1.0 2.0 3.0 bob\n");
}

TEST_F(BedSpawnsTest, AFailedSaveKeepsTheOldFile) {
  ann.right_click(bed);
  // The second click gets her up, as an occupied bed cannot be dug.
  ann.right_click(bed);
  world.game().world_files.refuse_writes();
  ann.dig(bed);
  ASSERT_EQ(world.name_at(bed), "air");
  EXPECT_TRUE(world.logged("[beds] The respawn points could not be saved"));
  EXPECT_EQ(spawn_file(), "0.0 0.0 2.5 ann\n");
  EXPECT_TRUE(std::filesystem::exists(spawn_path()));
}

TEST_F(BedSpawnsTest, AProtectedSpotIsNeverHerRespawnPoint) {
  protect_from_everyone(NodeArea::around({0, 0, 3}, 0));
  ann.right_click(bed);
  EXPECT_EQ(spawn_file(), "");
  die_and_respawn();
  EXPECT_NE(ann.handle().obj_position(), (Vec3{0, 0, 2.5}));
}

TEST(SpawnFileTest, WritesWithOneDecimalAndReadsWhatItWrote) {
  // -0.25 lies exactly between two tenths and is written as -0.2, and 1e6 is written out without
  // an exponent. Reading gives the rounded value back.
  const SpawnPoints points{{"ann", {10, 5, 20.5}}, {"bob", {-0.25, 1e6, 3}}};
  const std::string text = write_spawn_file(points);
  EXPECT_EQ(text, "10.0 5.0 20.5 ann\n-0.2 1000000.0 3.0 bob\n");
  const SpawnFileReading reading = read_spawn_file(text);
  EXPECT_THAT(reading.damaged_lines, IsEmpty());
  EXPECT_EQ(reading.points.at("bob"), (Vec3{-0.2, 1e6, 3}));
}

}  // namespace
}  // namespace terravox
