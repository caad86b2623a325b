/*
 * Checks the two counters by which others can tell that the contents of a BlockCells changed. One
 * version rises when an id new to the block arrives or the whole block is replaced; the other
 * counts changes of content cell by cell and can list them for a while.
 */
#include "platform/map/block_cells.hpp"

#include <vector>

#include <gtest/gtest.h>

namespace terravox {
namespace {

constexpr NodeCell stone{.content = 3};
constexpr NodeCell dirt{.content = 4};

TEST(BlockCellsTest, TheContentsVersionMovesWithEveryNewIdAndEveryReplacement) {
  BlockCells cells(stone);
  const std::uint64_t first = cells.contents_version();
  cells.set(5, stone);
  cells.set(6, NodeCell{.content = 3, .param1 = 7});
  cells.set_light(7, 9);
  EXPECT_EQ(cells.contents_version(), first);

  cells.set(5, dirt);
  const std::uint64_t with_dirt = cells.contents_version();
  EXPECT_GT(with_dirt, first);
  // Both ids have been in the block already, so moving them around leaves the version alone.
  cells.set(5, stone);
  cells.set(8, dirt);
  EXPECT_EQ(cells.contents_version(), with_dirt);

  // A fresh block starts at the same version as any other, so taking one in must still move it on.
  const BlockCells fresh(dirt);
  cells = fresh;
  EXPECT_GT(cells.contents_version(), with_dirt);
  const std::uint64_t copied = cells.contents_version();
  cells = BlockCells(stone);
  EXPECT_GT(cells.contents_version(), copied);
  EXPECT_EQ(cells.contents().size(), 1U);
}

TEST(BlockCellsTest, RemembersTheLatestChangedCellsUntilTooManyOrAReplacement) {
  BlockCells cells(stone);
  const std::uint64_t start = cells.content_changes();
  cells.set(5, dirt);
  // Only param1 differs here, so the list of changes gets no entry.
  cells.set(5, NodeCell{.content = 4, .param1 = 2});
  cells.set(9, dirt);
  cells.set(5, stone);
  std::vector<int> changed;
  EXPECT_TRUE(cells.for_each_change_since(start, [&](int index) { changed.push_back(index); }));
  EXPECT_EQ(changed, (std::vector<int>{5, 9, 5}));
  changed.clear();
  EXPECT_TRUE(BlockCells(cells).for_each_change_since(start, [&](int index) { changed.push_back(index); }));
  EXPECT_EQ(changed, (std::vector<int>{5, 9, 5}));

  const std::uint64_t before_many = cells.content_changes();
  // This makes one change more than is remembered, and switching between dirt and stone makes each
  // write a real change. The oldest is lost, so asking from before_many fails and from one later
  // works.
  for (std::size_t round = 0; round <= BlockCells::remembered_changes; ++round) {
    cells.set(0, round % 2 == 0 ? dirt : stone);
  }
  const auto fail = [](int) { FAIL(); };
  EXPECT_FALSE(cells.for_each_change_since(before_many, fail));
  EXPECT_TRUE(cells.for_each_change_since(before_many + 1, [](int) {}));

  const std::uint64_t before_replacement = cells.content_changes();
  cells = BlockCells(dirt);
  EXPECT_FALSE(cells.for_each_change_since(before_replacement, fail));
  // Nothing has changed since the current count, so the call succeeds without calling back.
  EXPECT_TRUE(cells.for_each_change_since(cells.content_changes(), fail));
}

}  // namespace
}  // namespace terravox
