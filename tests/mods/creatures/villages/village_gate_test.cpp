/*
 * Feeds hand-made height maps and centre lists to the functions that decide whether a chunk may
 * hold a village. No world is built.
 */
#include "mods/creatures/villages/village_gate.hpp"

#include <gmock/gmock.h>

#include "platform/map/block_pos.hpp"

namespace terravox {
namespace {

const NodeArea chunk{{-32, -32, -32}, {47, 47, 47}};

/// A height map of a whole chunk at height 5, with one column set to another height.
std::vector<int> heights_with(int dx, int dz, int height) {
  std::vector<int> heights(80 * 80, 5);
  // Heights are stored row by row along z, 80 columns to a row.
  heights[dz * 80 + dx] = height;
  return heights;
}

TEST(VillageGateTest, TheWindowIsFortyOneColumnsByFortyRowsInTheMiddle) {
  // Columns 20 to 60 and rows 20 to 59 count. A height of 17 against 5 gives 12, and a height at
  // either world limit gives 13, not its real distance.
  const struct {
    int dx;
    int dz;
    int height;
    std::optional<int> difference;
  } cases[] = {
      {20, 20, 17, 12},          {60, 59, -8, 13},           {61, 40, 100, 0},
      {40, 60, 100, 0},          {19, 40, 100, 0},           {40, 19, 100, 0},
      {30, 30, world_limit, 13}, {30, 30, -world_limit, 13}, {70, 70, world_limit, 0},
  };
  for (const auto& column : cases) {
    EXPECT_EQ(window_height_difference(heights_with(column.dx, column.dz, column.height), chunk), column.difference)
        << column.dx << " " << column.dz;
  }
}

TEST(VillageGateTest, AHeightMapShortOfTheWindowGivesNothing) {
  EXPECT_EQ(window_height_difference({}, chunk), std::nullopt);
  // The window's last column has index 59 * 80 + 60 = 4780, so 4780 heights are one too few and
  // 4781 are enough.
  EXPECT_EQ(window_height_difference(std::vector<int>(59 * 80 + 60, 5), chunk), std::nullopt);
  EXPECT_EQ(window_height_difference(std::vector<int>(59 * 80 + 61, 5), chunk), 0);
}

TEST(VillageGateTest, AVillageCentreKeepsOthersOffWithinFiveHundredNodes) {
  EXPECT_EQ(chunk_centre(chunk), (NodePos{7, 7, 7}));
  EXPECT_TRUE(is_far_from_villages({}, {0, 0, 0}));
  // Exactly 500 is far enough, and height counts as distance. In the next line (300, 399.9) is
  // about 499.9 away and too near.
  EXPECT_TRUE(is_far_from_villages({{500, 0, 0}, {0, -600, 0}}, {0, 0, 0}));
  EXPECT_FALSE(is_far_from_villages({{0, -600, 0}, {300, 0, 399.9}}, {0, 0, 0}));
}

}  // namespace
}  // namespace terravox
