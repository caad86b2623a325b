#include "platform/map/block_cells.hpp"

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

}  // namespace
}  // namespace terravox
