/*
 * Generates a stretch of sea and checks where plants and corals grow on its floor. A ChunkView
 * supplies the cells for the placement checks, and the block of one coral is then loaded into the
 * world's own map to see that the coral stays as it was placed.
 */
#include "platform/map/blocks/block_loader.hpp"
#include "tests/mods/nature/nature_test.hpp"

namespace terravox {
namespace {

TEST(SeaFloorTest, SeaPlantsAndCoralsGrowOnTheSeaFloorByDepth) {
  TestWorld world({.mods = load_flowers_and_ocean, .settings = {{"mg_name", "continents"}}});
  const ChunkView sea(world.game(), {0, 0, 160});
  const struct {
    std::vector<std::string> names;
    int highest_y;
    int param2;
  } beds[] = {
      {{"ocean:ammania_bonsai", "ocean:ceramium", "ocean:phyllophora", "ocean:posidonia"}, -1, 4},
      {{"ocean:codium", "ocean:inky_algae", "ocean:macrocystis", "ocean:nitella"}, -4, 48},
  };
  for (const auto& [names, highest_y, param2] : beds) {
    const std::vector<NodePos> plants = find_all(sea, names);
    EXPECT_GT(plants.size(), 50U) << names.front();
    for (const NodePos pos : plants) {
      EXPECT_LE(pos.y, highest_y) << sea.name(pos);
      EXPECT_EQ(sea.cell(pos).param2, param2) << sea.name(pos);
      // A plant takes the place of the floor cell itself, so water lies directly above it: a plant
      // at y -1 has its water at y 0.
      EXPECT_EQ(sea.name(pos.above()), "default:water_source") << "rooted in the top sand";
    }
  }

  const std::vector<NodePos> corals =
      find_all(sea, {"ocean:coral_blue_tubular", "ocean:coral_red_rubrum", "ocean:coral_yellow_fiery",
                     "ocean:coral_pink_acropora", "ocean:coral_blue_heliopora"});
  // Asserted rather than expected, because corals.front() below needs a list that is not empty.
  ASSERT_GT(corals.size(), 50U);
  for (const NodePos pos : corals) {
    EXPECT_LE(pos.y, -4);
    EXPECT_EQ(sea.name(pos.below()), "default:sand");
  }

  world.game().blocks.load_block(BlockPos::of(corals.front()));
  EXPECT_EQ(world.name_at(corals.front()), sea.name(corals.front()));
  EXPECT_FALSE(world.map().node_timer_at(corals.front()).timer_is_armed()) << "a reef lives on";
}

}  // namespace
}  // namespace terravox
