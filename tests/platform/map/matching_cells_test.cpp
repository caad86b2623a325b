/*
 * Checks which cells of a block a MatchingCells reports for a matcher, first from scratch and then
 * as the block changes. The helper found starts with an empty MatchingCells each time, while the
 * last test keeps one and passes it the same cells and matcher again after each change. The
 * revision of the item table goes along, so that a changed definition is noticed even when no cell
 * has changed.
 */
#include "platform/map/matching_cells.hpp"

#include <gmock/gmock.h>

#include "platform/items/definitions/node_type_def.hpp"
#include "platform/items/item_table.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MatchingCellsTest : public testing::Test {
 protected:
  NodeCell cell(std::string_view name) { return {.content = items.content_id_of(name)}; }

  std::vector<int> listed(const CellSet& members) {
    std::vector<int> indices;
    members.for_each([&](int index) { indices.push_back(index); });
    return indices;
  }

  std::vector<int> found(const BlockCells& cells, std::vector<std::string> terms) {
    // The temporary MatchingCells lives until the end of the whole expression, so listed can still
    // read the result.
    return listed(MatchingCells().follow(cells, NodeMatcher(items, std::move(terms)), items.revision()));
  }

  ItemTable items;
};

TEST_F(MatchingCellsTest, AUniformBlockMatchesWholeOrNotAtAll) {
  const BlockCells stone(cell("stone"));
  EXPECT_EQ(found(stone, {"stone"}).size(), std::size_t{nodes_per_block});
  EXPECT_THAT(found(stone, {"dirt"}), IsEmpty());
}

TEST_F(MatchingCellsTest, FindsTheMatchingCellsInOrderAndNotThoseOverwritten) {
  BlockCells cells(cell("air"));
  cells.set(4095, cell("dirt"));
  cells.set(77, cell("sand"));
  cells.set(0, cell("dirt"));
  cells.set(300, cell("glass"));
  // Overwrites the glass again, so cell 300 must not be listed for it.
  cells.set(300, cell("air"));
  EXPECT_THAT(found(cells, {"dirt"}), ElementsAre(0, 4095));
  EXPECT_THAT(found(cells, {"dirt", "sand", "glass"}), ElementsAre(0, 77, 4095));
  EXPECT_THAT(found(cells, {"glass"}), IsEmpty());
  EXPECT_EQ(found(cells, {"air", "dirt", "sand", "glass"}).size(), std::size_t{nodes_per_block});
}

/// A few changes are tested one by one, many or a replacement by a walk: each way must end where a new look would.
TEST_F(MatchingCellsTest, FollowsTheChangesOfTheCellsAndOfTheItemTable) {
  BlockCells cells(cell("air"));
  cells.set(5, cell("dirt"));
  const NodeMatcher dirt(items, {"dirt", "group:soil"});
  MatchingCells kept;
  EXPECT_THAT(listed(kept.follow(cells, dirt, items.revision())), ElementsAre(5));

  // Three changes: cell 5 drops out, 17 comes in and the sand at 18 does not match yet.
  cells.set(5, cell("air"));
  cells.set(17, cell("dirt"));
  cells.set(18, cell("sand"));
  EXPECT_THAT(listed(kept.follow(cells, dirt, items.revision())), ElementsAre(17));

  for (int index = 100; index < 110; ++index) cells.set(index, cell("dirt"));
  EXPECT_EQ(listed(kept.follow(cells, dirt, items.revision())).size(), 11U);
  // One change more than the cells remember, so they cannot be followed singly. The range from 200
  // on is apart from the 11 earlier matches, which are 17 and 100 to 109.
  const int many = static_cast<int>(BlockCells::remembered_changes) + 1;
  for (int index = 200; index < 200 + many; ++index) cells.set(index, cell("dirt"));
  EXPECT_EQ(listed(kept.follow(cells, dirt, items.revision())).size(), 11U + many);

  cells = BlockCells(cell("dirt"));
  cells.set(9, cell("sand"));
  EXPECT_EQ(listed(kept.follow(cells, dirt, items.revision())).size(), std::size_t{nodes_per_block - 1});

  // Gives sand the group that the matcher asks for. Cell 9 now matches without being written, and
  // only the new revision tells of it.
  items.base_define_item(NodeTypeDef{.item = {.group_ratings = {{"soil", 1}}, .registered_name = "sand"}});
  EXPECT_EQ(listed(kept.follow(cells, dirt, items.revision())).size(), std::size_t{nodes_per_block});
}

}  // namespace
}  // namespace terravox
