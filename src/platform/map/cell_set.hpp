#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>

#include "platform/map/block_pos.hpp"

namespace terravox {

/// A set of the cells of one block, a bit for each, by `cell_index`. A row of the block along x is 16 bits of one
/// word, so the cells around one are tested a row at a time.
class CellSet {
 public:
  bool contains(int index) const { return ((words_[index / word_bits] >> (index % word_bits)) & 1) != 0; }

  void assign(int index, bool member) {
    const std::uint64_t bit = std::uint64_t{1} << (index % word_bits);
    std::uint64_t& word = words_[index / word_bits];
    word = member ? word | bit : word & ~bit;
  }

  void fill(bool members) { words_.fill(members ? ~std::uint64_t{0} : 0); }

  /// The row of `block_edge` cells that begins at this index, the first in the lowest bit.
  std::uint16_t row_at(int first) const {
    return static_cast<std::uint16_t>(words_[first / word_bits] >> (first % word_bits));
  }
  void set_row(int first, std::uint16_t members) {
    std::uint64_t& word = words_[first / word_bits];
    const int shift = first % word_bits;
    word = (word & ~(std::uint64_t{0xffff} << shift)) | (std::uint64_t{members} << shift);
  }

  /// In the order of their indices.
  void for_each(std::invocable<int> auto visit) const {
    for (int word_index = 0; word_index < word_count; ++word_index) {
      for (std::uint64_t word = words_[word_index]; word != 0; word &= word - 1) {
        visit(word_index * word_bits + std::countr_zero(word));
      }
    }
  }

 private:
  static constexpr int word_bits = 64;
  static constexpr int word_count = nodes_per_block / word_bits;

  std::array<std::uint64_t, word_count> words_{};
};

}  // namespace terravox
