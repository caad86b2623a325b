#include "platform/objects/object_grid.hpp"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "support/geometry/position_text.hpp"

namespace terravox {
namespace {

using Grid = ObjectGrid<4, &ObjectRecord::block_link, false>;

/// The counts must agree with the chains, whichever way the objects come, move and go.
TEST(ObjectGridTest, CountsTheObjectsOfACellAsTheyComeMoveAndGo) {
  Grid grid;
  std::vector<std::unique_ptr<ObjectRecord>> objects;
  for (const Vec3 position : {Vec3{1, 1, 1}, Vec3{2, 3, 4}, Vec3{15, 0, 0}, Vec3{-1, 0, 0}}) {
    objects.push_back(std::make_unique<ObjectRecord>());
    objects.back()->position = position;
    grid.insert(*objects.back(), 1);
  }
  const auto counted = [&](NodePos cell) {
    int visited = 0;
    grid.for_each_in({cell, cell}, [&](const ObjectRecord&) { ++visited; });
    EXPECT_EQ(grid.count_in(cell), visited) << format_position(cell);
    return visited;
  };
  EXPECT_EQ(counted({0, 0, 0}), 3);
  EXPECT_EQ(counted({-1, 0, 0}), 1);

  objects[1]->position = {17, 0, 0};
  grid.update(*objects[1], 2);
  grid.erase(*objects[3], 3);
  EXPECT_EQ(counted({0, 0, 0}), 2);
  EXPECT_EQ(counted({1, 0, 0}), 1);
  EXPECT_EQ(counted({-1, 0, 0}), 0);
}

}  // namespace
}  // namespace terravox
