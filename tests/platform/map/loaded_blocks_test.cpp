#include "platform/map/blocks/loaded_blocks.hpp"

#include <algorithm>
#include <vector>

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

// Enough patches to make the table grow several times, then every other one emptied and filled again, so that the
// runs of probes must close over the holes that removals leave.
TEST(LoadedBlocksTest, KeepsFindingBlocksThroughGrowthAndRemovals) {
  LoadedBlocks blocks;
  std::vector<BlockPos> loaded;
  for (int x = -40; x < 40; ++x) {
    for (int z = -20; z < 20; ++z) loaded.push_back({x * 4, (x + z) % 5, z * 4});
  }
  for (const BlockPos pos : loaded) blocks.insert(MapBlock{.pos = pos});

  for (std::size_t round = 0; round < 2; ++round) {
    for (std::size_t index = round; index < loaded.size(); index += 2) EXPECT_NE(blocks.remove(loaded[index]), nullptr);
    for (std::size_t index = 0; index < loaded.size(); ++index) {
      EXPECT_EQ(blocks.find(loaded[index]) == nullptr, index % 2 == round) << index;
    }
    for (std::size_t index = round; index < loaded.size(); index += 2) blocks.insert(MapBlock{.pos = loaded[index]});
  }
  std::ranges::sort(loaded);
  EXPECT_EQ(blocks.positions(), loaded);
}

TEST(LoadedBlocksTest, ARememberedBlockIsFoundAgainUntilItIsUnloaded) {
  LoadedBlocks blocks;
  MapBlock& first = blocks.insert(MapBlock{.pos = {1, 2, 3}});
  blocks.insert(MapBlock{.pos = {1, 2, 4}});
  LoadedBlocks::Remembered memory = blocks.remember(first);
  EXPECT_EQ(blocks.find({1, 2, 3}, memory), &first);

  const std::unique_ptr<MapBlock> unloaded = blocks.remove({1, 2, 3});
  EXPECT_EQ(blocks.find({1, 2, 3}, memory), nullptr);
  MapBlock& again = blocks.insert(MapBlock{.pos = {1, 2, 3}});
  EXPECT_EQ(blocks.find({1, 2, 3}, memory), &again);
}

// Enough blocks that most of those that stay share their count of removals with some that do not. A block loaded
// again at the position of one unloaded mostly takes its address too.
TEST(LoadedBlocksTest, ARememberedBlockStaysLoadedUntilItIsItselfUnloaded) {
  enum Fate { stays, unloaded, loaded_again };
  LoadedBlocks blocks;
  std::vector<LoadedBlocks::Remembered> memories;
  for (int x = 0; x < 48; ++x) {
    for (int z = 0; z < 48; ++z) memories.push_back(blocks.remember(blocks.insert(MapBlock{.pos = {x, -x, z}})));
  }
  const auto fate_of = [](std::size_t index) { return static_cast<Fate>(index % 3); };
  for (std::size_t index = 0; index < memories.size(); ++index) {
    if (fate_of(index) != stays) blocks.remove(memories[index].pos);
    if (fate_of(index) == loaded_again) blocks.insert(MapBlock{.pos = memories[index].pos});
  }

  for (int asked = 0; asked < 2; ++asked) {
    for (std::size_t index = 0; index < memories.size(); ++index) {
      EXPECT_EQ(blocks.is_still_loaded(memories[index]), fate_of(index) == stays) << index << " asked " << asked;
    }
  }
}

}  // namespace
}  // namespace terravox
