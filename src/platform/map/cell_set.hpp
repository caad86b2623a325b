#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <memory>

#include "platform/map/block_pos.hpp"

namespace terravox {

/// A set of the cells of one block, a bit for each, by `cell_index`. A row of the block along x is 16 bits, so the
/// cells around one are tested a row at a time.
///
/// It takes the room that its rows need: whether a row has no member or all of them is a bit of a summary, and only
/// the other rows keep their bits, in the order of the rows. The members of the ground's periodic actions lie in
/// layers, so most rows of a block are of one kind, and a set that is empty or whole allocates nothing.
class CellSet {
 public:
  static constexpr int row_count = nodes_per_block / block_edge;
  static constexpr std::uint16_t whole_row = 0xffff;
  /// Every row of a block, the first of the row's cells in the lowest bit.
  using Rows = std::array<std::uint16_t, row_count>;

  /// Empty.
  CellSet() = default;
  explicit CellSet(bool whole);
  explicit CellSet(const Rows& rows);

  bool contains(int index) const { return ((row_at(index) >> (index % block_edge)) & 1) != 0; }
  void assign(int index, bool member);

  /// The row of `block_edge` cells that holds this index.
  std::uint16_t row_at(int index) const {
    const int row = index / block_edge;
    const int word = row / word_bits;
    const std::uint64_t bit = std::uint64_t{1} << (row % word_bits);
    if ((kept_[word] & bit) != 0) return rows_[kept_before_[word] + std::popcount(kept_[word] & (bit - 1))];
    return (whole_[word] & bit) != 0 ? whole_row : 0;
  }

  /// In the order of their indices.
  void for_each(std::invocable<int> auto visit) const {
    int kept = 0;
    for (int word = 0; word < summary_words; ++word) {
      for (std::uint64_t rows = whole_[word] | kept_[word]; rows != 0; rows &= rows - 1) {
        const int row = word * word_bits + std::countr_zero(rows);
        const bool is_kept = (kept_[word] & (rows & -rows)) != 0;
        for (std::uint32_t members = is_kept ? rows_[kept++] : whole_row; members != 0; members &= members - 1) {
          visit(row * block_edge + std::countr_zero(members));
        }
      }
    }
  }

 private:
  static constexpr int word_bits = 64;
  static constexpr int summary_words = row_count / word_bits;
  /// A set that needs room for more rows takes this many more at once.
  static constexpr int rows_to_grow = 8;

  int kept_count() const { return kept_before_.back() + std::popcount(kept_.back()); }
  void keep_row(int row, std::uint16_t members);
  void count_kept();

  /// The rows whose bits are all set, among those not kept.
  std::array<std::uint64_t, summary_words> whole_{};
  std::array<std::uint64_t, summary_words> kept_{};
  /// How many rows are kept before each word of `kept_`.
  std::array<std::uint8_t, summary_words> kept_before_{};
  int capacity_ = 0;
  std::unique_ptr<std::uint16_t[]> rows_;
};

}  // namespace terravox
