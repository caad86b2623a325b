/*
 * Turns numbers into text and back through the C++ character conversions, which ignore the locale.
 * Whole doubles below the limit are printed as 64-bit integers and the others as floating point,
 * while the parsers demand that the entire trimmed text is consumed.
 */
#include "support/text/numbers.hpp"

#include <charconv>
#include <cstdint>

#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr int readable_digits = 14;
/// The first whole number with more than `readable_digits` digits.
constexpr double plain_whole_limit = 1e14;

template <typename... Format>
std::string print(auto number, Format... format) {
  // Wide enough for every use here: a shortest double takes up to 24 characters and a 64-bit
  // integer up to 20, so the error result needs no check.
  char digits[32];
  return {digits, std::to_chars(std::begin(digits), std::end(digits), number, format...).ptr};
}

template <typename... Format>
void append_printed(std::string& text, auto number, Format... format) {
  char digits[32];
  text.append(digits, std::to_chars(std::begin(digits), std::end(digits), number, format...).ptr);
}

bool is_plain_whole(double number) {
  return std::abs(number) < plain_whole_limit && number == std::trunc(number);
}

bool is_negative_zero(double number) {
  return number == 0 && std::signbit(number);
}

}  // namespace

std::string number_to_text(double number) {
  // The cast to an integer would lose the sign of negative zero, so that takes the floating-point
  // path and gives "-0".
  if (is_plain_whole(number) && !is_negative_zero(number)) return print(static_cast<std::int64_t>(number));
  if (std::isnan(number)) return "nan";
  return print(number, std::chars_format::general, readable_digits);
}

std::string number_to_exact_text(double number) {
  std::string text;
  append_exact_number(text, number);
  return text;
}

void append_exact_number(std::string& text, double number) {
  // Left to itself the library writes 100000 as "1e+05". Zero goes the long way, which keeps its sign.
  if (is_plain_whole(number) && number != 0) {
    append_printed(text, static_cast<std::int64_t>(number));
  } else if (std::isnan(number)) {
    text += "nan";
  } else {
    append_printed(text, number);
  }
}

std::optional<double> parse_number(std::string_view text) {
  text = trim_text(text);
  // `from_chars` takes a minus but no plus, so a plus is removed by hand; in "+-5" it stays, or
  // the text would pass as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  double number = 0;
  const char* const text_end = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), text_end, number);
  // `from_chars` also reads "inf" and "nan", hence the finite test; the end test refuses
  // leftovers, as in "5x".
  if (error != std::errc{} || end != text_end || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<int> parse_integer(std::string_view text) {
  const std::optional<double> number = parse_number(text);
  return number ? exact_int(*number) : std::nullopt;
}

std::optional<std::int64_t> parse_whole_number(std::string_view text) {
  text = trim_text(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  std::int64_t number = 0;
  const char* const text_end = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), text_end, number);
  // "5.0" stops at the point and is refused, and a value beyond 64 bits gives an error, not a
  // wrapped number.
  if (error != std::errc{} || end != text_end) return std::nullopt;
  return number;
}

}  // namespace terravox
