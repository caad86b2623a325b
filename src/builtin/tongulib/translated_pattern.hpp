#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/tongulib/translator.hpp"

namespace terravox {

/// A text that is translated once and then filled with other texts again and again, such as a device's hover text
/// every second: each filling joins the pieces of the translation around the fillings.
class TranslatedPattern {
 public:
  /// For a fixed number of fillings, at most nine.
  TranslatedPattern(const Translator& translate, std::string_view text, int fillings);

  /// What `translate(text, fillings...)` gives, appended.
  void append_filled(std::string& out, std::span<const std::string_view> fillings) const;

 private:
  /// Text of the translation, then the filling that follows it; the last piece has none.
  struct Piece {
    std::string text;
    int filling = -1;
  };

  void split(std::string_view marked);
  bool is_mark(char character) const;

  const Translator& translate_;
  std::string text_;
  int fillings_;
  /// Empty when the translation holds the very characters that mark the fillings, and is asked each time instead.
  std::vector<Piece> pieces_;
};

}  // namespace terravox
