/*
 * Writes positions as text and reads them back. While parsing, the helpers shorten one shared view
 * from the front, so x, y and z must be taken in that order, and what remains shows whether the
 * text held too much. An area is cut after its first closing parenthesis, and each half is parsed
 * as a position.
 */
#include "support/geometry/position_text.hpp"

#include <fmt/format.h>

#include "support/text/numbers.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

/// Takes the number at the front of the text, and the blanks after it.
std::optional<double> take_coordinate(std::string_view& text) {
  // Without a separator the word is all that is left. A comma stays at the front of the text for
  // the next call: "1,2" gives "1" and leaves ",2".
  const std::string_view word = text.substr(0, text.find_first_of(", \t"));
  text = trim_text(text.substr(word.size()));
  return parse_number(word);
}

std::optional<double> take_further_coordinate(std::string_view& text) {
  // Skips one comma at most, so "1,,2" hands an empty word to `parse_number`.
  if (text.starts_with(',')) text = trim_text(text.substr(1));
  return take_coordinate(text);
}

}  // namespace

std::string format_position(Vec3 position, std::optional<int> decimals) {
  if (decimals) {
    const double scale = std::pow(10.0, *decimals);
    // With one decimal, 2.25 becomes 22.5, then 23, then 2.3, while -2.25 becomes -2.2.
    position = vector::round(position * scale) / scale;
  }
  return fmt::format("({},{},{})", number_to_text(position.x), number_to_text(position.y), number_to_text(position.z));
}

std::string format_position(NodePos pos) {
  return fmt::format("({},{},{})", pos.x, pos.y, pos.z);
}

std::optional<Vec3> parse_position(std::string_view text) {
  text = trim_text(text);
  if (text.starts_with('(') && text.ends_with(')')) text = trim_text(text.substr(1, text.size() - 2));

  const std::optional<double> x = take_coordinate(text);
  const std::optional<double> y = take_further_coordinate(text);
  const std::optional<double> z = take_further_coordinate(text);
  if (!x || !y || !z || !text.empty()) return std::nullopt;
  return Vec3{*x, *y, *z};
}

std::optional<std::pair<Vec3, Vec3>> parse_area(std::string_view text) {
  const std::size_t first_end = text.find(')');
  // `parse_position` also takes bare numbers, so without this check "(1,2,3) 4,5,6" would pass as
  // an area.
  if (first_end == std::string_view::npos || !trim_text(text.substr(first_end + 1)).starts_with('(')) {
    return std::nullopt;
  }

  const std::optional<Vec3> first = parse_position(text.substr(0, first_end + 1));
  const std::optional<Vec3> second = parse_position(text.substr(first_end + 1));
  if (!first || !second) return std::nullopt;
  return std::pair(*first, *second);
}

}  // namespace terravox
