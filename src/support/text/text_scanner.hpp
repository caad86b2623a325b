#pragma once

#include <string_view>

namespace terravox {

inline constexpr std::string_view digit_characters = "0123456789";
inline constexpr std::string_view white_space_characters = " \t\n\r\f\v";

/// Reads a text from the front, piece by piece. The pieces are views into it, and empty where nothing fits.
class TextScanner {
 public:
  explicit TextScanner(std::string_view text) : rest_(text) {}

  std::string_view rest() const { return rest_; }
  bool at_end() const { return rest_.empty(); }

  /// Passes over the prefix; false when the text does not go on with it.
  bool skip(std::string_view prefix) {
    if (!rest_.starts_with(prefix)) return false;
    take(prefix.size());
    return true;
  }

  std::string_view take(std::size_t count) {
    const std::string_view piece = rest_.substr(0, count);
    rest_.remove_prefix(piece.size());
    return piece;
  }

  std::string_view take_any_of(std::string_view characters) { return take(rest_.find_first_not_of(characters)); }
  /// Up to the first of these characters, or to the end.
  std::string_view take_until(std::string_view characters) {
    // A set is searched with a call for each character of the text; a single mark is found in one pass.
    return take(characters.size() == 1 ? rest_.find(characters.front()) : rest_.find_first_of(characters));
  }

  /// The text up to the next separator. The separators after it are passed over.
  std::string_view take_word(std::string_view separators = " ") {
    const std::string_view word = take_until(separators);
    take_any_of(separators);
    return word;
  }

 private:
  std::string_view rest_;
};

}  // namespace terravox
