/*
 * Runs tables of stored bytes through both ways of turning a node and checks that colour bits
 * survive.
 */
#include "mods/protocols/rotation.hpp"

#include <gtest/gtest.h>

namespace terravox {
namespace {

struct FacingCase {
  int from;
  int face;
  int axis;
};

TEST(RotationTest, FacingTurnsWithinTheAxisAndToTheNextAxis) {
  // A face turn cycles within a group of four, 7 to 4; an axis turn starts the next group, 7 to 8.
  // Values from 24 up give 0.
  const FacingCase cases[] = {{0, 1, 4}, {3, 0, 4}, {7, 4, 8}, {20, 21, 0}, {23, 20, 0}, {24, 0, 0}, {31, 0, 0}};
  for (const auto& turn : cases) {
    EXPECT_EQ(rotate_facing(turn.from, RotateMode::face), turn.face) << turn.from;
    EXPECT_EQ(rotate_facing(turn.from, RotateMode::axis), turn.axis) << turn.from;
  }
}

TEST(RotationTest, ColourBitsAboveTheFacingStay) {
  // A facing uses the low five bits, a wall mount the low three.
  EXPECT_EQ(rotate_facing(64 + 3, RotateMode::face), 64);
  EXPECT_EQ(rotate_facing(224 + 23, RotateMode::axis), 224);
  EXPECT_EQ(rotate_wall_mount(8 + 2, RotateMode::face), 8 + 5);
}

TEST(RotationTest, WallMountsFollowTheirTables) {
  const FacingCase cases[] = {{0, 1, 3}, {1, 0, 0}, {2, 5, 5}, {3, 4, 4}, {4, 2, 2}, {5, 3, 1}, {6, 0, 0}, {7, 0, 0}};
  for (const auto& turn : cases) {
    EXPECT_EQ(rotate_wall_mount(turn.from, RotateMode::face), turn.face) << turn.from;
    EXPECT_EQ(rotate_wall_mount(turn.from, RotateMode::axis), turn.axis) << turn.from;
  }
}

}  // namespace
}  // namespace terravox
