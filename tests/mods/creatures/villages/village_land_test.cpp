/*
 * Checks which areas are guessed as the land a village will read, given a chunk's height map and
 * the water level. The expected boxes are built from the planner's own ring layer and from the
 * search's reach of 199 nodes beyond its start.
 */
#include "mods/creatures/villages/village_land.hpp"

#include <gmock/gmock.h>

#include "mods/creatures/villages/planning/site_planner.hpp"
#include "platform/map/block_pos.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const NodeArea chunk{{128, -32, 48}, {207, 47, 127}};
constexpr int water_level = 1;
constexpr int ground = 5;
// The centre is column 39, row 39 of the chunk: 128 + 39 = 167 and 48 + 39 = 87.
const NodePos centre{167, ground, 87};

/// A height map of the whole chunk at `ground`, with one column set to another height.
std::vector<int> heights_with(int dx, int dz, int height) {
  std::vector<int> heights(80 * 80, ground);
  heights[dz * 80 + dx] = height;
  return heights;
}

NodeArea column_between(int x_min, int z_min, int x_max, int z_max, int y_min, int y_max) {
  return {{x_min, y_min, z_min}, {x_max, y_max, z_max}};
}

TEST(VillageLandTest, DryLandIsTheRingLayerTheGroundBelowItAndTheAirAboveTheCentresChunk) {
  const NodeArea layer = ring_start_layer(centre);
  // One column at height 3 lowers the last area's floor to 3, although it lies in the chunk's
  // corner.
  const std::vector<NodeArea> land = guess_village_land(chunk, heights_with(0, 0, 3), water_level);
  EXPECT_THAT(land, ElementsAre(layer, column_between(128, 48, 207, 127, layer.max.y, ground + 199),
                                NodeArea{{layer.min.x, 3, layer.min.z}, layer.max}));
}

TEST(VillageLandTest, WaterSendsTheGuessDownTheFullReachAndIntoTheLandBesideItsShore) {
  const NodeArea layer = ring_start_layer(centre);
  const int lowest = layer.min.y - 199;
  const int highest = ground + 199;

  // A pond in the middle of the side towards +x.
  const std::vector<NodeArea> land = guess_village_land(chunk, heights_with(70, 40, -4), water_level);
  ASSERT_EQ(land.size(), 5U);
  EXPECT_EQ(land[2], column_between(128, 48, 207, 127, lowest, chunk.min.y));
  EXPECT_EQ(land[3].min.y, -4);
  EXPECT_EQ(land[4], column_between(208, 48, layer.max.x, 127, lowest, highest));

  // Further in, it is the centre's chunk alone that goes down.
  EXPECT_EQ(guess_village_land(chunk, heights_with(40, 30, -world_limit), water_level).size(), 4U);
}

TEST(VillageLandTest, ACentreUnderWaterIsSearchedDownFromTheTopOfItsChunkAndNothingElse) {
  // Height 0 is below the water level of 1. What remains is the centre's own column, 200 nodes
  // from y = 47 down to -152.
  EXPECT_THAT(guess_village_land(chunk, heights_with(39, 39, 0), water_level),
              ElementsAre(column_between(centre.x, centre.z, centre.x, centre.z, 47 - 199, 47)));
  // A height map one row short gives no areas at all.
  EXPECT_THAT(guess_village_land(chunk, std::vector<int>(80 * 79, ground), water_level), IsEmpty());
}

}  // namespace
}  // namespace terravox
