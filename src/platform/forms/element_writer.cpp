/*
 * Writes the arguments of form elements as text, with one `write` overload for each kind of value.
 * Texts are escaped on the way, while the separators that the writer adds itself are not, which is
 * how the two stay distinct. Compound values, such as rectangles, are built from the simpler
 * overloads.
 */
#include "platform/forms/element_writer.hpp"

#include <charconv>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "platform/forms/form_syntax.hpp"
#include "support/overloaded.hpp"
#include "support/text/numbers.hpp"

namespace terravox {

// Copies whole runs of plain text at once. After an escape, the next run starts at the escaped
// character itself, so that character is copied with the text that follows it.
void append_escaped_form_text(std::string& markup, std::string_view text) {
  std::size_t plain_start = 0;
  for (std::size_t index = 0; index < text.size(); ++index) {
    if (!needs_form_escape(text[index])) continue;
    markup.append(text.substr(plain_start, index - plain_start)).push_back(form_escape);
    plain_start = index;
  }
  markup.append(text.substr(plain_start));
}

void ElementWriter::write(CommaList list) {
  for (const char letter : list.text) {
    if (letter != ',' && needs_form_escape(letter)) markup_ += form_escape;
    markup_ += letter;
  }
}

void ElementWriter::write(bool flag) {
  markup_ += flag ? "true" : "false";
}

void ElementWriter::write(int number) {
  // `digits10` is one less than the longest int has digits, so the 2 makes room for that digit and
  // a minus sign: 11 characters for -2147483648.
  char digits[std::numeric_limits<int>::digits10 + 2];
  markup_.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr - digits);
}

/// Nearly every number in a form is a whole count of thousandths, which needs no floating-point formatting.
void ElementWriter::write(double number) {
  constexpr int scale = 1000;
  // Rounds to the nearest thousandth, then checks that nothing was lost. 1.25 gives 1250 and goes
  // on; a third gives 333, which is not equal, and takes the general formatting.
  const int thousandths = truncate_to_int(std::abs(number) * scale + 0.5);
  if (static_cast<double>(thousandths) / scale != std::abs(number)) {
    markup_ += number_to_text(number);
    return;
  }

  // The sign is written apart because -0.5 has the whole part 0, which could not carry it.
  if (number < 0) markup_ += '-';
  write(thousandths / scale);
  int fraction = thousandths % scale;
  if (fraction != 0) markup_ += '.';
  // Digits come out from the left until the rest is zero: 250 gives "25", and 50 gives "05".
  for (; fraction != 0; fraction = fraction * 10 % scale) markup_ += static_cast<char>('0' + fraction * 10 / scale);
}

void ElementWriter::write(Vec2 point) {
  write(point.x);
  markup_ += ',';
  write(point.y);
}

void ElementWriter::write(FormRect rect) {
  write(Vec2{rect.x, rect.y});
  markup_ += ';';
  write(Vec2{rect.width, rect.height});
}

void ElementWriter::write(const FormLocation& location) {
  const auto write_relative = [&](RelativeLocation relative) {
    markup_ += relative == loc_viewer ? viewer_location_text : this_node_location_text;
  };
  const auto write_node = [&](NodePos pos) {
    markup_ += node_location_prefix;
    fmt::format_to(std::back_inserter(markup_), "{},{},{}", pos.x, pos.y, pos.z);
  };
  const auto write_detached = [&](std::string_view name) {
    markup_ += detached_location_prefix;
    // The name goes through the text overload and is escaped, unlike the prefix.
    write(name);
  };
  std::visit(Overloaded{write_relative, write_node, write_detached}, location);
}

}  // namespace terravox
