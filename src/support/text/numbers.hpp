#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace terravox {

/// For people: at most 14 significant digits, and no fraction on a whole number ("7", "7.5", "1e+20", "-0", "inf",
/// "nan"), the same in every language.
std::string number_to_text(double number);

/// For storage: the shortest text that reads back as exactly this number.
std::string number_to_exact_text(double number);
/// The same at the end of a text, which thousands of stored records write into, where a text of its own for each
/// number would take an allocation of its own once it holds more than a few digits.
void append_exact_number(std::string& text, double number);

/// The whole text, blanks around it aside, as a finite decimal number ("1.", "007", "-.5", "+2e3").
std::optional<double> parse_number(std::string_view text);

/// As `parse_number`, but only a whole number that fits an int ("5" and "5.0", not "5.5").
std::optional<int> parse_integer(std::string_view text);

/// Only digits with an optional sign, blanks around them aside, and exact over the whole 64-bit range, which a double
/// is not.
std::optional<std::int64_t> parse_whole_number(std::string_view text);

/// Only a whole number that fits an int.
inline std::optional<int> exact_int(double number) {
  const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
  if (!fits || number != std::trunc(number)) return std::nullopt;
  return static_cast<int>(number);
}

/// Drops the fraction. Unlike a cast it is defined for every input: it saturates, and not-a-number gives 0.
inline int truncate_to_int(double number) {
  constexpr int limit = std::numeric_limits<int>::max();
  if (std::abs(number) < limit) return static_cast<int>(number);
  if (std::isnan(number)) return 0;
  return number < 0 ? -limit : limit;
}

inline int floor_to_int(double number) {
  return truncate_to_int(std::floor(number));
}

/// Halves go upward on both sides of zero: 0.5 gives 1, and -0.5 gives 0.
inline double round_half_up(double number) {
  return std::floor(number + 0.5);
}

/// The remainder with the sign of the divisor.
constexpr int floor_mod(int number, int divisor) {
  const int remainder = number % divisor;
  return remainder != 0 && (remainder < 0) != (divisor < 0) ? remainder + divisor : remainder;
}

inline double floor_mod(double number, double divisor) {
  return number - std::floor(number / divisor) * divisor;
}

constexpr int floor_div(int number, int divisor) {
  return (number - floor_mod(number, divisor)) / divisor;
}

constexpr int sign_of(double number) {
  return (number > 0 ? 1 : 0) - (number < 0 ? 1 : 0);
}

}  // namespace terravox
