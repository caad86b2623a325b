#include "mods/creatures/villages/villages.hpp"
#include "platform/map/block_loader.hpp"
#include "tests/mods/world/default/content_test.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void load_villages(ModLoader& mods) {
  load_base_world(mods);
  mods.load<Villages>("villages");
}

/// A generated world whose chunk around `village_centre` passes the gate.
class VillageStartTest : public testing::Test {
 protected:
  static WorldOptions options() {
    return {.mods = load_villages, .settings = {{"mg_name", "continents"}}, .on_disk = true, .seed = 3};
  }

  void generate_village_chunk() { world.game().blocks.load_block(BlockPos::of(village_centre)); }

  const Villages& villages() { return world.mod<Villages>(); }

  std::vector<NodePos> gravel_around() {
    const NodePos reach{120, 0, 120};
    return world.map().list_nodes_in_box({village_centre - reach, village_centre + reach + NodePos{0, 30, 0}},
                                         world.game().items.make_matcher({"default:gravel"}));
  }

  const NodePos village_centre{247, 7, 7};
  TestWorld world{options()};
};

TEST_F(VillageStartTest, TwoSecondsAfterItsChunkIsMadeAVillageIsPlannedRecordedAndItsGroundShaped) {
  world.run_for(6s);
  generate_village_chunk();
  world.run_for(1.5s);
  EXPECT_THAT(villages().centres(), IsEmpty());

  world.run_for(1s);
  ASSERT_THAT(villages().centres(), ElementsAre(village_centre.center()));
  EXPECT_EQ(world.name_at(village_centre), "default:dirt_with_grass");
  EXPECT_EQ(world.name_at(village_centre.below(2)), "default:dirt");
  EXPECT_EQ(world.name_at(village_centre.below(20)), "default:stone");
  for (int level = 1; level <= 36; ++level) EXPECT_EQ(world.name_at(village_centre.above(level)), "air") << level;
  EXPECT_GT(gravel_around().size(), 50U);

  world.restart();
  EXPECT_THAT(villages().centres(), ElementsAre(village_centre.center()));
}

TEST_F(VillageStartTest, TheSameSeedGivesTheSameVillage) {
  world.run_for(6s);
  generate_village_chunk();
  world.run_for(3s);
  const std::vector<NodePos> paths = gravel_around();

  TestWorld again(options());
  again.run_for(6s);
  again.game().blocks.load_block(BlockPos::of(village_centre));
  again.run_for(3s);
  EXPECT_EQ(again.mod<Villages>().centres(), villages().centres());
  EXPECT_EQ(
      again.map().list_nodes_in_box({village_centre - NodePos{120, 0, 120}, village_centre + NodePos{120, 30, 120}},
                                    again.game().items.make_matcher({"default:gravel"})),
      paths);
}

TEST_F(VillageStartTest, NoVillageStartsInTheFirstSecondsAfterLoading) {
  world.run_for(4s);
  generate_village_chunk();
  world.run_for(10s);
  EXPECT_THAT(villages().centres(), IsEmpty());
}

}  // namespace
}  // namespace terravox
