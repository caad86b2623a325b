#include "builtin/tongulib/translated_pattern.hpp"

#include <algorithm>

namespace terravox {
namespace {

/// What stands for each filling while the text is translated: control characters, which no translation is expected
/// to hold.
constexpr std::string_view marks = "\x01\x02\x03\x04\x05\x06\x07\x08\x09";

}  // namespace

TranslatedPattern::TranslatedPattern(const Translator& translate, std::string_view text, int fillings)
    : translate_(translate), text_(text), fillings_(fillings) {
  std::vector<TextArgument> marked_fillings;
  for (int filling = 0; filling < fillings; ++filling) marked_fillings.emplace_back(marks.substr(filling, 1));
  const std::vector<TextArgument> blank_fillings(marked_fillings.size(), TextArgument(""));

  const std::string marked = translate.with_arguments(text, marked_fillings);
  // Should the translation hold a mark of its own, taking the marks out would leave less than the blank filling.
  std::string unmarked = marked;
  std::erase_if(unmarked, [this](char character) { return is_mark(character); });
  if (unmarked == translate.with_arguments(text, blank_fillings)) split(marked);
}

void TranslatedPattern::split(std::string_view marked) {
  Piece piece;
  for (const char character : marked) {
    if (!is_mark(character)) {
      piece.text += character;
      continue;
    }
    piece.filling = static_cast<int>(marks.find(character));
    pieces_.push_back(std::move(piece));
    piece = {};
  }
  pieces_.push_back(std::move(piece));
}

bool TranslatedPattern::is_mark(char character) const {
  return marks.substr(0, static_cast<std::size_t>(fillings_)).find(character) != std::string_view::npos;
}

void TranslatedPattern::append_filled(std::string& out, std::span<const std::string_view> fillings) const {
  if (pieces_.empty()) {
    const std::vector<TextArgument> arguments(fillings.begin(), fillings.end());
    out += translate_.with_arguments(text_, arguments);
    return;
  }
  for (const Piece& piece : pieces_) {
    out += piece.text;
    if (piece.filling >= 0) out += fillings[static_cast<std::size_t>(piece.filling)];
  }
}

}  // namespace terravox
