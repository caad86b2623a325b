/*
 * Compares a CellSet with a plain bitset that holds the same cells, which serves as the model of
 * right answers. Sets are built from rows or filled whole, then changed cell by cell, and
 * expect_holds asks for the members in three ways that must agree: by cell, by row and by listing
 * in ascending order.
 */
#include "platform/map/cell_set.hpp"

#include <bitset>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace terravox {
namespace {

using Cells = std::bitset<nodes_per_block>;

std::vector<int> listed(const CellSet& set) {
  std::vector<int> indices;
  set.for_each([&](int index) { indices.push_back(index); });
  return indices;
}

std::vector<int> listed(const Cells& cells) {
  std::vector<int> indices;
  for (int index = 0; index < nodes_per_block; ++index) {
    if (cells[index]) indices.push_back(index);
  }
  return indices;
}

void expect_holds(const CellSet& set, const Cells& cells) {
  for (int index = 0; index < nodes_per_block; ++index) {
    ASSERT_EQ(set.contains(index), cells[index]) << "cell " << index;
  }
  // row_at takes the index of the first cell of a row, not the number of the row. Bit x of the
  // answer stands for cell first + x.
  for (int first = 0; first < nodes_per_block; first += block_edge) {
    std::uint16_t row = 0;
    for (int x = 0; x < block_edge; ++x) row |= static_cast<std::uint16_t>(cells[first + x] ? 1U << x : 0U);
    ASSERT_EQ(set.row_at(first), row) << "row at " << first;
  }
  EXPECT_EQ(listed(set), listed(cells));
}

Cells from_rows(const CellSet::Rows& rows) {
  Cells cells;
  // Cell 35, for example, is bit 3 of row 2, since 35 / 16 = 2 and 35 % 16 = 3.
  for (int index = 0; index < nodes_per_block; ++index)
    cells[index] = ((rows[index / block_edge] >> (index % block_edge)) & 1) != 0;
  return cells;
}

TEST(CellSetTest, HoldsRowsThatAreEmptyWholeOrMixedAlike) {
  CellSet::Rows layers{};
  // The lowest rows whole, a mixed layer above them, a few scattered members in the last word of rows, none between.
  for (int row = 0; row < 40; ++row) layers[row] = CellSet::whole_row;
  // The pattern moves with the row: row 40 has 0x8421, and row 41 has 0x0842, as the cast drops
  // the bit shifted out at the top.
  for (int row = 40; row < 56; ++row) layers[row] = static_cast<std::uint16_t>(0x8421 << (row % 4));
  layers[200] = 1;
  layers[255] = 0x8000;

  const std::vector<CellSet::Rows> cases = {CellSet::Rows{}, layers};
  for (const CellSet::Rows& rows : cases) expect_holds(CellSet(rows), from_rows(rows));
  expect_holds(CellSet(true), Cells().set());
  expect_holds(CellSet(false), Cells());
}

/// Changes in any order, from each kind of start, must end where a set made at once from the same cells would.
TEST(CellSetTest, FollowsEveryChangeOfItsCells) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> cell(0, nodes_per_block - 1);
  CellSet::Rows layers{};
  for (int row = 0; row < 128; ++row) layers[row] = CellSet::whole_row;
  layers[130] = 0x00f0;

  std::vector<CellSet> starts;
  starts.emplace_back();
  starts.emplace_back(true);
  starts.emplace_back(layers);
  for (CellSet& set : starts) {
    Cells cells;
    // The model takes over what the set reports at the start, so this test judges the changes and
    // not the construction.
    for (int index = 0; index < nodes_per_block; ++index) cells[index] = set.contains(index);
    for (int change = 0; change < 3000; ++change) {
      // Two changes in three fall on the first cells of the 64 lowest rows, so that the same cells
      // join and leave many times; the rest fall anywhere in the block.
      const int index = change % 3 == 0 ? cell(random) : cell(random) % 64 * block_edge;
      const bool member = random() % 2 == 0;
      set.assign(index, member);
      cells[index] = member;
    }
    expect_holds(set, cells);
  }
}

}  // namespace
}  // namespace terravox
