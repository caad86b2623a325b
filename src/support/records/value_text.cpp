/*
 * Turns value trees into one line of text and parses such text back. Writing recurses between
 * `write_value` and `write_table`, appending to one string. Reading goes through `ValueParser`,
 * which consumes its text from the front and hands any fault up as an empty optional, until
 * `parse_value` turns it into nothing. Both directions share the escape lists and the test for a
 * plain word, so a change to either affects what is written and what is accepted.
 */
#include "support/records/value_text.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>

#include <fmt/format.h>

#include "support/text/numbers.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr std::string_view text_prefix = "return";
// Bounds the parser's recursion, and so its use of the call stack: 64 tables may stand inside one
// another, and a 65th makes the whole text unreadable.
constexpr int max_table_depth = 64;

/// Each letter after a backslash stands for the character at its place in the other list.
constexpr std::string_view escape_letters = "nrt\\\"'\n";
// The line break stands twice. Writing finds the first place and gives a backslash and `n`; the
// last place lets reading also accept a backslash before a real line break.
constexpr std::string_view escaped_characters = "\n\r\t\\\"'\n";
/// Any byte can be written as a backslash and up to this many decimal digits.
constexpr std::size_t byte_code_digits = 3;

bool is_decimal_digit(char letter) {
  return letter >= '0' && letter <= '9';
}

bool is_word_letter(char letter) {
  return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || letter == '_' ||
         is_decimal_digit(letter);
}

/// Inside quotes, with no escape.
bool stands_as_it_is(char letter) {
  // Without the cast, bytes from 128 up would be negative where `char` is signed and would be
  // escaped; this way UTF-8 text passes unchanged. A single quote may stand, since writing always
  // uses double quotes.
  return static_cast<unsigned char>(letter) >= ' ' && letter != '\x7f' && letter != '"' && letter != '\\';
}

bool is_word(std::string_view text) {
  return !text.empty() && !is_decimal_digit(text.front()) && std::ranges::all_of(text, is_word_letter);
}

void write_key(std::string& out, const Value::Key& key) {
  const auto* name = std::get_if<std::string>(&key);
  if (name == nullptr) {
    fmt::format_to(std::back_inserter(out), "[{}]", std::get<std::int64_t>(key));
  } else if (is_word(*name)) {
    out += *name;
  } else {
    out += '[';
    write_quoted(out, *name);
    out += ']';
  }
}

void write_table(std::string& out, const Value& table) {
  out += '{';
  for (const Value& item : table.items()) {
    write_value(out, item);
    out += ',';
  }
  for (const ValueField& field : table.fields()) {
    write_key(out, field.key);
    out += '=';
    write_value(out, field.value);
    out += ',';
  }
  // Only an entry leaves a comma at the end; an empty table still ends in its opening brace.
  if (out.back() == ',') out.pop_back();
  out += '}';
}

/// Reads from the front of a text. Each `read_` function gives nothing for a fault, which ends the reading.
class ValueParser {
 public:
  explicit ValueParser(std::string_view text) : rest_(text) {}

  // Anything but blanks after the value is a fault, so `1 2` gives nothing rather than 1.
  std::optional<Value> read_whole() {
    std::optional<Value> value = read_value(0);
    skip_blanks();
    return rest_.empty() ? std::move(value) : std::nullopt;
  }

 private:
  std::optional<Value> read_value(int depth) {
    // The outermost table is met at depth 0, and what it holds is read at depth 1.
    if (take("{")) return depth < max_table_depth ? read_table(depth + 1) : std::nullopt;
    if (at_quote()) return read_quoted();
    if (take("true")) return Value(true);
    if (take("false")) return Value(false);
    if (take("nil")) return Value();
    // The calls above have skipped the blanks, which `std::from_chars` would not do.
    return read_number<double>();
  }

  std::optional<Value> read_table(int depth) {
    std::vector<Value> items;
    std::vector<ValueField> fields;
    while (!take("}")) {
      const bool is_bracketed = take("[");
      std::optional<Value::Key> key = is_bracketed ? read_bracketed_key() : take_word_key();
      // A bracket can only begin a key, so a bad one is a fault, whereas a missing word key just
      // means a list item.
      if (is_bracketed && !key) return std::nullopt;

      std::optional<Value> value = read_value(depth);
      // `take` skips blanks even when it finds no comma, so the brace is seen after them. It is
      // left for the loop's condition, which also allows a comma before it, as in `{1,}`.
      if (!value || !(take(",") || rest_.starts_with('}'))) return std::nullopt;
      if (key) {
        fields.push_back({std::move(*key), std::move(*value)});
      } else {
        items.push_back(std::move(*value));
      }
    }
    // Fields that hold `nil` are dropped here, but items are not: `{nil,2}` has two items.
    return Value::table(std::move(items), std::move(fields));
  }

  std::optional<Value::Key> read_bracketed_key() {
    std::optional<Value::Key> key;
    if (at_quote()) {
      key = read_quoted();
    } else {
      key = read_number<std::int64_t>();
    }
    // A key such as `[1.5]` fails here, as the whole number read stops at the point.
    return take("]") && take("=") ? std::move(key) : std::nullopt;
  }

  /// Takes a word and its "=", or leaves the text as it is.
  std::optional<Value::Key> take_word_key() {
    const std::string_view start = rest_;
    const std::string_view word(start.begin(), std::ranges::find_if_not(start, is_word_letter));
    rest_.remove_prefix(word.size());
    if (is_word(word) && take("=")) return std::string(word);
    // An item such as `true` also looks like a word; without its "=" it must be put back to be
    // read as a value.
    rest_ = start;
    return std::nullopt;
  }

  std::optional<std::string> read_quoted() {
    // Needs `at_quote` to have just answered true. Only the same kind of quote ends the text, so
    // `'a "b"'` keeps its inner quotes.
    const char quote = take_letter();
    std::string text;
    while (!rest_.empty()) {
      std::optional<char> letter = take_letter();
      // Compared before escapes are resolved, so that an escaped quote does not end the text.
      if (letter == quote) return text;
      if (letter == '\\') letter = read_escape();
      if (!letter) break;
      text += *letter;
    }
    return std::nullopt;
  }

  std::optional<char> read_escape() {
    if (rest_.empty()) return std::nullopt;
    // At most three digits belong to the code: `\0651` is byte 65 and then the letter 1. A code
    // above 255 does not fit and is a fault.
    if (is_decimal_digit(rest_.front())) return read_number<unsigned char>(byte_code_digits);

    const std::size_t place = escape_letters.find(take_letter());
    return place == std::string_view::npos ? std::nullopt : std::optional(escaped_characters[place]);
  }

  template <typename Number>
  std::optional<Number> read_number(std::size_t max_length = std::string_view::npos) {
    const std::string_view digits = rest_.substr(0, max_length);
    Number number{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{}) return std::nullopt;
    rest_.remove_prefix(static_cast<std::size_t>(end - digits.data()));
    return number;
  }

  bool at_quote() {
    skip_blanks();
    return rest_.starts_with('"') || rest_.starts_with('\'');
  }

  bool take(std::string_view token) {
    skip_blanks();
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  char take_letter() {
    const char letter = rest_.front();
    rest_.remove_prefix(1);
    return letter;
  }

  void skip_blanks() {
    while (rest_.starts_with(' ') || rest_.starts_with('\t') || rest_.starts_with('\n') || rest_.starts_with('\r')) {
      rest_.remove_prefix(1);
    }
  }

  // A view only: the text given must outlive the parser, while the values read own their copies.
  std::string_view rest_;
};

}  // namespace

void write_value(std::string& out, const Value& value) {
  if (const auto number = value.number()) {
    out += number_to_exact_text(*number);
  } else if (const auto text = value.text()) {
    write_quoted(out, *text);
  } else if (const auto flag = value.flag()) {
    out += *flag ? "true" : "false";
  } else if (value.is_table()) {
    write_table(out, value);
  } else {
    out += "nil";
  }
}

/// Runs of letters that stand as they are go in at once: most texts are nothing else.
void write_quoted(std::string& out, std::string_view text) {
  out += '"';
  while (!text.empty()) {
    const std::size_t plain = std::ranges::find_if_not(text, stands_as_it_is) - text.begin();
    out.append(text.substr(0, plain));
    if (plain == text.size()) break;

    const char letter = text[plain];
    text.remove_prefix(plain + 1);
    if (const std::size_t place = escaped_characters.find(letter); place != std::string_view::npos) {
      out += '\\';
      out += escape_letters[place];
    } else {
      // Padded to full width so that a digit after it is not read as part of the code: byte 7
      // before a 1 becomes `\0071`, where `\71` would read back as byte 71.
      fmt::format_to(std::back_inserter(out), "\\{:0{}}", static_cast<unsigned char>(letter), byte_code_digits);
    }
  }
  out += '"';
}

std::string serialize_value(const Value& value) {
  std::string text(text_prefix);
  text += ' ';
  write_value(text, value);
  return text;
}

Value deserialize_value(std::string_view text) {
  text = trim_text(text);
  return text.starts_with(text_prefix) ? parse_value(text.substr(text_prefix.size())) : Value();
}

Value parse_value(std::string_view text) {
  // The text `nil` and unreadable text give the same result, so a caller cannot tell them apart.
  return ValueParser(text).read_whole().value_or(Value());
}

std::string describe_value(const Value& value) {
  std::string text;
  write_value(text, value);
  return text;
}

}  // namespace terravox
