/*
 * Plans walks over the flat ground of a test world and compares the cells of the path, counting
 * both the start and the goal. A fixture helper turns a missing path into 0, which no real path
 * can give, as even a walk from a cell to itself has 1.
 */
#include "platform/map/search/pathfinder.hpp"

#include <gtest/gtest.h>

#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

class PathfinderTest : public testing::Test {
 protected:
  std::size_t cells_on_path(NodePos start, NodePos goal, PathLimits limits) {
    const auto path = plan_walk_path(world.map(), start, goal, limits);
    return path ? path->size() : 0;
  }

  TestWorld world{{.mods = load_fixture_mod}};
};

TEST_F(PathfinderTest, TakesTheShortestWayThatItsLimitsAllow) {
  // A wall two nodes high that reaches from z = -3 to 3. The way around passes z = 4 without
  // diagonal steps: 4 + 4 + 4 moves, so 13 cells.
  world.fill({{2, 0, -3}, {2, 1, 3}}, "fixture:stone");
  const NodePos goal{4, 0, 0};

  const std::vector<NodePos> over_the_wall{{0, 0, 0}, {1, 0, 0}, {2, 2, 0}, {3, 0, 0}, goal};
  EXPECT_EQ(plan_walk_path(world.map(), {}, goal, {.max_jump = 2, .max_drop = 2}), over_the_wall);
  EXPECT_EQ(cells_on_path({}, goal, {.max_jump = 1, .max_drop = 2}), 13U);
  EXPECT_EQ(cells_on_path({}, goal, {.max_jump = 2, .max_drop = 1}), 13U);
  EXPECT_EQ(cells_on_path({}, goal, {.search_distance = 3}), 0U);

  // A ceiling in front of the wall: its top is still free, but there is no room to jump up to it.
  world.fill({{1, 2, -3}, {1, 2, 3}}, "fixture:stone");
  EXPECT_EQ(cells_on_path({}, goal, {.max_jump = 2, .max_drop = 2}), 13U);
}

TEST_F(PathfinderTest, NeedsRoomAndGroundAtBothEnds) {
  EXPECT_EQ(cells_on_path({}, {}, {}), 1U);
  EXPECT_EQ(cells_on_path({0, 1, 0}, {2, 1, 0}, {}), 5U);
  EXPECT_EQ(cells_on_path({}, {2, 5, 0}, {}), 0U);
  EXPECT_EQ(cells_on_path({}, {2, -1, 0}, {}), 0U);
  EXPECT_EQ(cells_on_path({}, {9000, 0, 0}, {}), 0U);

  constexpr int unlimited = std::numeric_limits<int>::max();
  // A hole closed in by stone. Even with the largest limits the search has to end, and adding to
  // them must not overflow.
  world.put({5, -5, 5}, "air");
  EXPECT_EQ(cells_on_path({}, {5, -5, 5}, {unlimited, unlimited, unlimited}), 0U);
}

}  // namespace
}  // namespace terravox
