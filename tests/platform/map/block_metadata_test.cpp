#include "platform/map/block_metadata.hpp"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/map/block_cells.hpp"

namespace terravox {
namespace {

/// Every cell is asked for, so that cells that share a group with one that holds data are asked for too.
void expect_holds_exactly(const BlockMetadata& metadata, const std::set<int>& held) {
  for (int index = 0; index < nodes_per_block; ++index) {
    const NodeData* data = metadata.find(index);
    ASSERT_EQ(data != nullptr, held.contains(index)) << index;
    if (data) {
      EXPECT_EQ(data->fields.meta_read_text("cell"), std::to_string(index));
    }
  }
}

TEST(BlockMetadataTest, FindsTheDataOfExactlyTheCellsThatHoldSomeAsTheyComeAndGo) {
  BlockMetadata metadata;
  std::set<int> held;
  expect_holds_exactly(metadata, held);

  // A row of the block, as a line of rails, then a diagonal through it.
  for (int x = 0; x < block_edge; ++x) held.insert(x);
  for (int step = 1; step < block_edge; ++step) held.insert(step * (1 + block_edge + block_edge * block_edge));
  for (const int index : held) metadata[index].fields.meta_put_text("cell", std::to_string(index));
  expect_holds_exactly(metadata, held);

  for (const int index : {0, 5, 15, 1092}) {
    ASSERT_TRUE(metadata.extract(index)) << index;
    held.erase(index);
  }
  EXPECT_FALSE(metadata.extract(5));
  expect_holds_exactly(metadata, held);

  NodeData* data = metadata.find(7);
  ASSERT_NE(data, nullptr);
  data->fields.meta_put_text("cell", "changed");
  EXPECT_EQ(metadata.find(7)->fields.meta_read_text("cell"), "changed");
}

}  // namespace
}  // namespace terravox
