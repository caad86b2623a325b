/*
 * Builds and edits sets of a block's cells whose mixed rows lie packed in one array. A change
 * reads its row through `row_at`, and `keep_row` stores the result, making a place for it if
 * needed. The counts in `kept_before_` must follow each change of `kept_`, since they turn a row's
 * number into its place in the array.
 */
#include "platform/map/cell_set.hpp"

#include <algorithm>

namespace terravox {

CellSet::CellSet(bool whole) {
  if (whole) whole_.fill(~std::uint64_t{0});
}

CellSet::CellSet(const Rows& rows) {
  capacity_ =
      static_cast<int>(std::ranges::count_if(rows, [](std::uint16_t row) { return row != 0 && row != whole_row; }));
  // Room for exactly the mixed rows, so the next row to be kept moves the array.
  if (capacity_ > 0) rows_ = std::make_unique_for_overwrite<std::uint16_t[]>(capacity_);

  int kept = 0;
  for (int row = 0; row < row_count; ++row) {
    const std::uint64_t bit = std::uint64_t{1} << (row % word_bits);
    if (rows[row] == whole_row) {
      whole_[row / word_bits] |= bit;
    } else if (rows[row] != 0) {
      kept_[row / word_bits] |= bit;
      rows_[kept++] = rows[row];
    }
  }
  count_kept();
}

void CellSet::assign(int index, bool member) {
  const auto bit = static_cast<std::uint16_t>(1U << (index % block_edge));
  const std::uint16_t members = row_at(index);
  const auto changed = static_cast<std::uint16_t>(member ? members | bit : members & ~bit);
  // Assigning what a cell already is keeps no row and allocates nothing.
  if (changed != members) keep_row(index / block_edge, changed);
}

/// A row once kept stays so, though it may become empty or whole again: that spares moving the rows after it, and a
/// row that changed once is likely to change again.
void CellSet::keep_row(int row, std::uint16_t members) {
  const int word = row / word_bits;
  const std::uint64_t bit = std::uint64_t{1} << (row % word_bits);
  // Row 70 is bit 6 of word 1: its place is the count of rows kept before that word plus those
  // kept among bits 0 to 5.
  const int position = kept_before_[word] + std::popcount(kept_[word] & (bit - 1));
  if ((kept_[word] & bit) == 0) {
    const int count = kept_count();
    if (count == capacity_) {
      auto grown = std::make_unique_for_overwrite<std::uint16_t[]>(capacity_ + rows_to_grow);
      std::copy_n(rows_.get(), count, grown.get());
      rows_ = std::move(grown);
      capacity_ += rows_to_grow;
    }
    std::uint16_t* const rows = rows_.get();
    // Copied from the end, since the rows and their places one further on overlap.
    std::copy_backward(rows + position, rows + count, rows + count + 1);
    kept_[word] |= bit;
    whole_[word] &= ~bit;
    count_kept();
  }
  rows_[position] = members;
}

void CellSet::count_kept() {
  for (int word = 1; word < summary_words; ++word) {
    kept_before_[word] = static_cast<std::uint8_t>(kept_before_[word - 1] + std::popcount(kept_[word - 1]));
  }
}

}  // namespace terravox
