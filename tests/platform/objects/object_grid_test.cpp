#include "platform/objects/object_grid.hpp"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/objects/object_table.hpp"
#include "support/geometry/position_text.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

using Grid = ObjectGrid<4, &ObjectRecord::block_link>;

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

/// An object's turn finds its block by its link in the grid of blocks, which must name the block of its nearest node
/// wherever it moves: across borders, on halves, which round upward, and below zero.
TEST(ObjectGridTest, TheLinkOfTheGridOfBlocksNamesTheBlockOfTheNearestNode) {
  Grid grid;
  ObjectRecord object;
  grid.insert(object, 1);
  std::uint64_t now = 1;
  for (const Vec3 position : {Vec3{15.49, 0, 0}, Vec3{15.5, 0, 0}, Vec3{-0.5, 0, 0}, Vec3{-0.51, 0, 0},
                              Vec3{0, -16.5, 0}, Vec3{0, -16.51, 0}, Vec3{0, 0, 31.5}, Vec3{-100.2, 47.7, -0.49}}) {
    object.position = position;
    grid.update(object, ++now);
    EXPECT_EQ(ObjectTable::block_of(object), BlockPos::of(nearest_node(position))) << format_position(position);
  }
}

/// A search around a resident skips the empty cells around it by what its cell knows of them; it must find what a
/// search without a resident finds, while cells fill and empty on every side.
TEST(ObjectGridTest, ASearchAroundAResidentFindsWhatAPlainSearchFinds) {
  using BodyGrid =
      ObjectGrid<2, &ObjectRecord::body_link, GridBookkeeping{.stamps_moves = true, .knows_neighbours = true}>;
  BodyGrid grid;
  SeededRandom random(7);
  const auto somewhere = [&] {
    const auto coordinate = [&] { return random.random_int_between(-10, 10) + 0.25; };
    return Vec3{coordinate(), coordinate(), coordinate()};
  };
  std::vector<std::unique_ptr<ObjectRecord>> objects(40);
  for (auto& object : objects) {
    object = std::make_unique<ObjectRecord>();
    object->position = somewhere();
    grid.insert(*object, 0);
  }
  const auto visited = [&](const NodeArea& cells, const ObjectRecord* resident) {
    std::vector<const ObjectRecord*> found;
    grid.for_each_in(cells, resident, [&](const ObjectRecord& object) { found.push_back(&object); });
    return found;
  };

  for (std::uint64_t now = 1; now <= 2000; ++now) {
    ObjectRecord& moved = *objects[random.random_int_between(0, std::ssize(objects) - 1)];
    if (random.one_in(4)) {
      grid.erase(moved, now);
      moved.position = somewhere();
      grid.insert(moved, now);
    } else {
      moved.position = somewhere();
      grid.update(moved, now);
    }
    const ObjectRecord& resident = *objects[random.random_int_between(0, std::ssize(objects) - 1)];
    const NodeArea cells = NodeArea::around(BodyGrid::cell_of(resident.position), random.random_int_between(0, 2));
    ASSERT_EQ(visited(cells, &resident), visited(cells, nullptr)) << now;
    ASSERT_EQ(grid.changes_in(cells, &resident), grid.changes_in(cells, nullptr)) << now;
  }
}

}  // namespace
}  // namespace terravox
