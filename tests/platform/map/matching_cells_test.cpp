#include "platform/map/matching_cells.hpp"

#include <gmock/gmock.h>

#include "platform/items/item_table.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MatchingCellsTest : public testing::Test {
 protected:
  NodeCell cell(std::string_view name) { return {.content = items.content_id_of(name)}; }

  std::vector<int> listed(const BlockCells& cells, std::vector<std::string> terms) {
    std::vector<int> indices{99};
    list_matching_cells(cells, NodeMatcher(items, std::move(terms)), indices);
    return indices;
  }

  ItemTable items;
};

TEST_F(MatchingCellsTest, AUniformBlockMatchesWholeOrNotAtAll) {
  const BlockCells stone(cell("stone"));
  EXPECT_EQ(listed(stone, {"stone"}).size(), std::size_t{nodes_per_block});
  EXPECT_THAT(listed(stone, {"dirt"}), IsEmpty());
}

TEST_F(MatchingCellsTest, ListsTheMatchingCellsInOrderAndNotThoseOverwritten) {
  BlockCells cells(cell("air"));
  cells.set(4095, cell("dirt"));
  cells.set(77, cell("sand"));
  cells.set(0, cell("dirt"));
  cells.set(300, cell("glass"));
  cells.set(300, cell("air"));
  EXPECT_THAT(listed(cells, {"dirt"}), ElementsAre(0, 4095));
  EXPECT_THAT(listed(cells, {"dirt", "sand", "glass"}), ElementsAre(0, 77, 4095));
  EXPECT_THAT(listed(cells, {"glass"}), IsEmpty());
  EXPECT_EQ(listed(cells, {"air", "dirt", "sand", "glass"}).size(), std::size_t{nodes_per_block});
}

}  // namespace
}  // namespace terravox
