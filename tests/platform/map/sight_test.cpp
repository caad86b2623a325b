/*
 * Sends sight lines through a flat world with one water node and checks which node, if any, stops
 * them.
 */
#include "platform/map/search/sight.hpp"

#include <limits>

#include <gtest/gtest.h>

#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

TEST(SightTest, StopsAtTheFirstNodeThatTheLineTouches) {
  TestWorld world({.mods = load_fixture_mod});
  const NodePos water{3, 1, 0};
  world.put(water, "fixture:water_source");

  // The water fills x from 2.5 to 3.5 and y from 0.5 to 1.5. A rising line from y 0.99 enters at
  // 1.49 and is stopped; from 1.01 it passes over at 1.51.
  const struct {
    Vec3 from;
    Vec3 to;
    std::optional<NodePos> blocked_at;
  } cases[] = {
      {{0, 1, 0}, {9, 1, 0}, water},
      {{9, 1, 0}, {2, 1, 0}, water},
      {{0, 1, 0}, {2.49, 1, 0}, {}},
      {{0, 1, 0}, {2.5, 1, 0}, water},
      {{3, 1, 0}, {3, 1, 0}, water},
      {{1, 1, 0}, {1, 1, 0}, {}},
      {{2, 0.99, 0}, {4, 2.99, 0}, water},
      {{2, 1.01, 0}, {4, 3.01, 0}, {}},
      {{0.2, 2, 0}, {-3.8, -2, -8}, NodePos{-2, -1, -5}},
      {{0, 1, 0}, {1e300, 1, 0}, water},
  };
  for (const auto& [from, to, blocked_at] : cases) {
    EXPECT_EQ(sight_line_clear(world.map(), from, to).blocked_at, blocked_at) << from.x << " to " << to.x;
  }

  constexpr double undefined = std::numeric_limits<double>::quiet_NaN();
  // Squaring such lengths overflows a double, and NaN fails every ordered comparison; both lines
  // must still end with a false result.
  EXPECT_FALSE(sight_line_clear(world.map(), {0, 5, 0}, {1e308, 1e308, -1e308}));
  EXPECT_FALSE(sight_line_clear(world.map(), {0, 5, 0}, {undefined, 5, 0}));
}

}  // namespace
}  // namespace terravox
