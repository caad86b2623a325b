/*
 * Fills the placeholders of a text in one pass from left to right. `fill_placeholders` copies up
 * to the next mark, lets `read_placeholder` measure what stands there, and appends what `filling`
 * makes of it. Only the original text is scanned, so an argument that itself holds "@2" is shown
 * as it is.
 */
#include "builtin/tongulib/translator.hpp"

#include <optional>

#include "support/overloaded.hpp"
#include "support/text/numbers.hpp"
#include "support/text/text_scanner.hpp"

namespace terravox {
namespace {

constexpr std::string_view insertion_mark{&INSERTION_CHAR, 1};

struct Placeholder {
  /// As written, with any escaping mark and any bracket that belongs to it.
  std::string_view text;
  // Like `text`, a view into the scanned text, so it must not outlive that text.
  std::string_view digits;
  bool is_escaped = false;
};

/// The placeholder at the front of a text that begins with the mark.
std::optional<Placeholder> read_placeholder(std::string_view text) {
  TextScanner scanner(text);
  scanner.skip(insertion_mark);
  const bool is_escaped = scanner.skip(insertion_mark);
  const bool is_bracketed = scanner.skip("(");
  const std::string_view digits = scanner.take_any_of(digit_characters);
  // A mark without a number is no placeholder, and the caller then keeps it as plain text.
  if (digits.empty()) return std::nullopt;

  // The closing bracket belongs only to an opened one: "@(2)" is taken whole, while "@2)" leaves
  // its bracket in the text.
  if (is_bracketed) scanner.skip(")");
  return Placeholder{text.substr(0, text.size() - scanner.rest().size()), digits, is_escaped};
}

std::string filling(const Placeholder& placeholder, std::span<const TextArgument> arguments) {
  if (placeholder.is_escaped) return std::string(placeholder.text.substr(1));

  const int number = parse_integer(placeholder.digits).value_or(0);
  // The whole run of digits counts, so "@12" with two arguments gives "nil", not the first
  // argument and a 2. "@0" gives "nil" too.
  if (number < 1 || number > std::ssize(arguments)) return "nil";
  return std::visit(Overloaded{
                        [](std::string_view text) { return std::string(text); },
                        [](double amount) { return number_to_text(amount); },
                        [](bool flag) { return std::string(flag ? "true" : "false"); },
                    },
                    arguments[number - 1].value);
}

}  // namespace

std::string fill_placeholders(std::string_view text, std::span<const TextArgument> arguments) {
  TextScanner scanner(text);
  std::string filled(scanner.take_until(insertion_mark));
  while (!scanner.at_end()) {
    if (const auto placeholder = read_placeholder(scanner.rest())) {
      filled += filling(*placeholder, arguments);
      scanner.skip(placeholder->text);
    } else {
      // Taking the mark itself moves the scanner on; otherwise the loop would meet the same mark
      // for ever.
      filled += scanner.take(1);
    }
    filled += scanner.take_until(insertion_mark);
  }
  return filled;
}

}  // namespace terravox
