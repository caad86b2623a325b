/*
 * Checks vector rounding, directions, products, sorting, distances and angles against results
 * worked out by hand.
 */
#include "support/geometry/vec3.hpp"

#include <numbers>

#include <gtest/gtest.h>

namespace terravox {
namespace {

TEST(Vectors, GiveTheExpectedVectors) {
  // Halves round upwards, so -2.5 gives -2. The second direction has the offset (0, 3, -4) of
  // length 5, hence 0.6 and -0.8; equal points give zero.
  const std::pair<Vec3, Vec3> cases[] = {
      {vector::round({-0.5, 0.5, -2.5}), {0, 1, -2}},
      {vector::floor({-0.5, 0.5, 2}), {-1, 0, 2}},
      {vector::direction({1, 2, 3}, {1, 2, 3}), {0, 0, 0}},
      {vector::direction({1, 0, 0}, {1, 3, -4}), {0, 0.6, -0.8}},
      {vector::cross({1, 2, 3}, {4, 5, 6}), {-3, 6, -3}},
      {vector::sort({1, 5, 3}, {4, 2, 6}).first, {1, 2, 3}},
      {vector::sort({1, 5, 3}, {4, 2, 6}).second, {4, 5, 6}},
  };
  // `entry` must stay a reference into the array, because the case number comes from its address.
  for (const auto& entry : cases) EXPECT_EQ(entry.first, entry.second) << "case " << &entry - cases;
}

TEST(Vectors, MeasureDistancesAndAngles) {
  EXPECT_DOUBLE_EQ(vector::distance({1, 1, 1}, {3, 4, 7}), 7);
  EXPECT_DOUBLE_EQ(vector::angle({1, 0, 0}, {0, 1, 0}), std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(vector::angle({1, 2, 3}, {1, 2, 3}), 0);
}

}  // namespace
}  // namespace terravox
