/*
 * Checks that box sides given in sixteenths of a node become fractions, so -6.5 becomes -0.40625.
 */
#include "support/geometry/box.hpp"

#include <gtest/gtest.h>

namespace terravox {
namespace {

TEST(Boxes, GivenInSixteenthsSpanTheSameShareOfANode) {
  static_assert(Box::in_sixteenths(-8, -8, -8, 8, 8, 8) == Box::cube(0.5));
  EXPECT_EQ(Box::in_sixteenths(-1, -8, 4, 2, -6.5, 8), Box(-0.0625, -0.5, 0.25, 0.125, -0.40625, 0.5));
}

}  // namespace
}  // namespace terravox
