/*
 * Turns a pile into one line of text and reads such a line back. Reading works on one view that
 * shrinks from the front: name, count and wear are taken as words, and what remains must be the
 * quoted fields. A helper that cannot read its part returns nothing, and `parse_item_string` then
 * gives an empty pile. Writing escapes the punctuation that the reader splits on, so that keys and
 * texts survive the round trip.
 */
#include "platform/items/piles/item_string.hpp"

#include <charconv>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "platform/items/item_table.hpp"
#include "support/text/numbers.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr std::string_view field_punctuation = "\"\\=;";

void append_escaped(std::string& line, std::string_view text) {
  for (const char character : text) {
    // Where char is signed, the bytes of UTF-8 text are negative and would be escaped as control
    // characters; as unsigned bytes they pass unchanged.
    const auto byte = static_cast<unsigned char>(character);
    if (byte < ' ' || byte == 0x7F) {
      line += fmt::format("\\x{:02x}", byte);
      continue;
    }
    if (field_punctuation.find(character) != std::string_view::npos) line += '\\';
    line += character;
  }
}

std::string format_fields(const Metadata& metadata) {
  std::string line;
  for (const Metadata::Field& field : metadata) {
    if (!line.empty()) line += ';';
    append_escaped(line, field.key);
    // A text under the empty key is written bare. An `=` inside it is escaped, so it is not read
    // as the end of a key.
    if (!field.key.empty()) line += '=';
    append_escaped(line, field.text);
  }
  return line;
}

/// Takes the next word and the blanks after it off the text.
std::string_view take_word(std::string_view& rest) {
  const std::string_view word = rest.substr(0, rest.find_first_of(" \t\n\r"));
  rest = trim_text(rest.substr(word.size()));
  return word;
}

std::optional<int> take_number(std::string_view& rest, int when_absent) {
  // Only absence gives the default: `stone 5` has wear 0, but `stone x` gives an empty pile.
  if (rest.empty()) return when_absent;

  const std::optional<double> number = parse_number(take_word(rest));
  if (!number) return std::nullopt;
  return truncate_to_int(*number);
}

char take_character(std::string_view& rest) {
  const char character = rest.front();
  rest.remove_prefix(1);
  return character;
}

/// Takes what follows a backslash.
std::optional<char> take_escape(std::string_view& rest) {
  if (rest.empty()) return std::nullopt;
  if (const char character = take_character(rest); character != 'x') return character;

  constexpr std::size_t digits = 2;
  if (rest.size() < digits) return std::nullopt;
  unsigned char byte = 0;
  const char* const end = rest.data() + digits;
  // Checking the end pointer demands two hex digits: `\x4g` stops after one and is refused.
  if (std::from_chars(rest.data(), end, byte, 16).ptr != end) return std::nullopt;
  rest.remove_prefix(digits);
  return static_cast<char>(byte);
}

/// Reads the quoted fields, which must be all that is left of the text.
std::optional<Metadata> parse_fields(std::string_view rest) {
  Metadata metadata;
  if (rest.empty()) return metadata;
  if (take_character(rest) != '"') return std::nullopt;

  std::string key;
  std::string text;
  while (!rest.empty()) {
    const char character = take_character(rest);
    if (character == '\\') {
      const std::optional<char> escaped = take_escape(rest);
      if (!escaped) return std::nullopt;
      text += *escaped;
    } else if (character == '=' && key.empty()) {
      // The first bare `=` ends the key, and later ones are text: `a=b=c` gives the key `a` and
      // the text `b=c`.
      key = std::exchange(text, {});
    } else if (character == ';' || character == '"') {
      metadata.meta_put_text(std::exchange(key, {}), std::exchange(text, {}));
      if (character == '"') return rest.empty() ? std::optional(std::move(metadata)) : std::nullopt;
    } else {
      text += character;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string format_item_string(const ItemPile& pile) {
  const std::string& name = pile.pile_item_name();
  if (name.empty()) return {};
  // The parts are told apart by position, so metadata forces count and wear to be written even at
  // 1 and 0.
  if (!pile.metadata().empty()) {
    return fmt::format("{} {} {} \"{}\"", name, pile.pile_count(), pile.pile_wear(), format_fields(pile.metadata()));
  }
  if (pile.pile_wear() != 0) return fmt::format("{} {} {}", name, pile.pile_count(), pile.pile_wear());
  return pile.pile_count() == 1 ? name : fmt::format("{} {}", name, pile.pile_count());
}

ItemPile parse_item_string(std::string_view text, ItemTable& items) {
  std::string_view rest = trim_text(text);
  const std::string_view name = take_word(rest);
  const std::optional<int> count = take_number(rest, 1);
  const std::optional<int> wear = take_number(rest, 0);
  std::optional<Metadata> metadata = parse_fields(rest);
  // The name's length has to be checked before `intern`, which would keep the name for good.
  if (!count || !wear || !metadata || name.size() > max_item_name_bytes) return {};

  ItemPile pile(items.intern(name), *count, *wear);
  if (!pile.pile_is_empty()) pile.metadata() = std::move(*metadata);
  return pile;
}

}  // namespace terravox
