#include "platform/map/blocks/loaded_blocks.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace terravox {
namespace {

using testing::ElementsAre;

// Neighbours on both sides of zero and of a patch's edge, and one far off.
constexpr BlockPos scattered[] = {{-1, -1, -1}, {0, 0, 0},   {3, 0, 0},    {4, 0, 0},
                                  {-4, 0, 0},   {-5, 2, -9}, {1900, -3, 7}};

TEST(LoadedBlocksTest, FindsEachBlockAtItsOwnPositionUntilItIsRemoved) {
  LoadedBlocks blocks;
  for (const BlockPos pos : scattered) blocks.insert(MapBlock{.pos = pos});
  for (const BlockPos pos : scattered) {
    ASSERT_NE(blocks.find(pos), nullptr);
    EXPECT_EQ(blocks.find(pos)->pos, pos);
  }
  EXPECT_EQ(blocks.find({-2, 0, 0}), nullptr);
  EXPECT_EQ(blocks.find({0, 0, -1}), nullptr);

  EXPECT_EQ(blocks.remove({4, 0, 0})->pos, (BlockPos{4, 0, 0}));
  EXPECT_EQ(blocks.remove({4, 0, 0}), nullptr);
  EXPECT_EQ(blocks.remove({5, 0, 0}), nullptr);
  EXPECT_EQ(blocks.remove({-5, 2, -9})->pos, (BlockPos{-5, 2, -9}));
  EXPECT_EQ(blocks.find({4, 0, 0}), nullptr);
  EXPECT_EQ(blocks.size(), 5);
  EXPECT_THAT(blocks.positions(), ElementsAre(BlockPos{-4, 0, 0}, BlockPos{-1, -1, -1}, BlockPos{0, 0, 0},
                                              BlockPos{3, 0, 0}, BlockPos{1900, -3, 7}));
}

}  // namespace
}  // namespace terravox
