#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "support/random.hpp"

namespace terravox {

/// Draws how many tries miss before one hits, when each hits one time in `chance`: the whole part of
/// log(1 - u) / log(1 - 1 / chance) for a uniform u, up to `cap`. Over a small range of 1 - u the answer takes at
/// most two values, on either side of the place where it steps, so a table keeps both and that place for each range,
/// worked out when the range is first met. Only 1 - u next to a step, under 1/32 or in a range of more steps takes the
/// logarithm. Every draw gives exactly what the formula gives, so that the game draws the same with a table or without.
class GeometricDraws {
 public:
  /// `chance` is at least 2, and `cap` under 65,000.
  GeometricDraws(int chance, int cap);

  int draw(SeededRandom& random) { return for_fraction(random.fraction()); }

  /// The draw for a fraction as `SeededRandom::fraction` gives it.
  int for_fraction(double fraction) {
    // Exact, since the fraction is a whole number of 2^-53.
    const double rest = 1 - fraction;
    const auto bits = std::bit_cast<std::uint64_t>(rest);
    const auto row = static_cast<std::uint64_t>(exponent_of_half - static_cast<std::int64_t>(bits >> mantissa_bits));
    if (row >= row_count) return formula(rest);

    Range& range = ranges_[row * column_count + ((bits >> offset_bits) & (column_count - 1))];
    if (range.answer >= stepped) [[unlikely]] {
      if (range.answer == unknown) range = range_from(bits >> offset_bits << offset_bits);
      if (range.answer == stepped) return formula(rest);
    }
    const auto offset = static_cast<int>((bits >> (offset_bits - place_bits)) & (place_count - 1));
    if (offset >= range.step) return range.answer;
    if (offset + unsure_places < range.step) return range.answer + 1;
    return formula(rest);
  }

  /// The same draw without a table, for a chance met too seldom to pay for one.
  static int draw_once(SeededRandom& random, int chance, int cap);

 private:
  static constexpr int mantissa_bits = 52;
  /// The stored exponent of the numbers from 1/2 up to 1.
  static constexpr std::int64_t exponent_of_half = 1022;
  /// The rows cover 1 - u from 1/32 up to 1, an octave each, and the columns split each octave.
  static constexpr std::uint64_t row_count = 5;
  static constexpr int column_bits = 9;
  static constexpr std::uint64_t column_count = std::uint64_t{1} << column_bits;
  static constexpr int offset_bits = mantissa_bits - column_bits;
  /// Where in its range a step lies, to a part in `place_count`.
  static constexpr int place_bits = 14;
  static constexpr int place_count = 1 << place_bits;
  /// The places next to a step, where rounding decides the side.
  static constexpr int unsure_places = 3;
  static constexpr std::uint16_t unknown = 0xffff;
  static constexpr std::uint16_t stepped = 0xfffe;

  /// The answer for 1 - u from the place `step` up, and one more below `step - unsure_places`. A range with more than
  /// one step is `stepped`.
  struct Range {
    std::uint16_t answer = unknown;
    std::uint16_t step = 0;
  };

  static int formula(double rest, double log_of_miss, int cap);
  int formula(double rest) const { return formula(rest, log_of_miss_, cap_); }
  Range range_from(std::uint64_t first_bits) const;

  double log_of_miss_;
  int cap_;
  std::array<Range, row_count * column_count> ranges_{};
};

}  // namespace terravox
