/*
 * Splits, trims, replaces, lowers and cuts text by working on its bytes, decoding UTF-8 just where
 * a character's bounds or case matter. Splitting, trimming and cutting return views into the
 * input, which must outlive them. Lowering runs in two passes, ASCII first and then the two-byte
 * letters.
 */
#include "support/text/text.hpp"

#include <algorithm>

#include "support/text/numbers.hpp"
#include "support/text/text_scanner.hpp"

namespace terravox {
namespace {

bool is_continuation_byte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// For the capitals that UTF-8 writes in two bytes.
int lower_code_point(int code) {
  // 0xD7 is the multiplication sign, which sits among the Latin capitals but has no small form.
  const bool is_latin = code >= 0xC0 && code <= 0xDE && code != 0xD7;
  const bool is_greek = code >= 0x391 && code <= 0x3A9;
  const bool is_cyrillic = code >= 0x410 && code <= 0x42F;
  if (is_latin || is_greek || is_cyrillic) return code + 0x20;

  const bool is_accented_cyrillic = code >= 0x400 && code <= 0x40F;
  return is_accented_cyrillic ? code + 0x50 : code;
}

}  // namespace

std::vector<std::string_view> split_text(std::string_view text, char separator, EmptyFields empty_fields) {
  std::vector<std::string_view> pieces;
  while (true) {
    const std::size_t end = text.find(separator);
    const std::string_view piece = text.substr(0, end);
    if (!piece.empty() || empty_fields == EmptyFields::keep) pieces.push_back(piece);
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string_view trim_text(std::string_view text) {
  const std::size_t first = text.find_first_not_of(white_space_characters);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(white_space_characters) - first + 1);
}

std::string replace_all(std::string_view text, std::string_view part, std::string_view replacement) {
  // An empty part would be found at 0 forever, without shortening the text.
  if (part.empty()) return std::string(text);

  std::string result;
  for (auto found = text.find(part); found != std::string_view::npos; found = text.find(part)) {
    result.append(text.substr(0, found)).append(replacement);
    text.remove_prefix(found + part.size());
  }
  return result.append(text);
}

std::string lower_text(std::string_view text) {
  std::string lowered(text);
  for (char& letter : lowered) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return lowered;
}

std::string lower_text_unicode(std::string_view text) {
  std::string lowered = lower_text(text);
  for (std::size_t index = 0; index + 1 < lowered.size(); ++index) {
    const auto lead = static_cast<unsigned char>(lowered[index]);
    if ((lead & 0xE0) != 0xC0 || !is_continuation_byte(lowered[index + 1])) continue;

    // The small letter also takes two bytes, so it is written in place. The lead byte may change
    // with it: D0 A0 is 0x420, which becomes 0x440, or D1 80.
    const int code = lower_code_point((lead & 0x1F) << 6 | (lowered[index + 1] & 0x3F));
    lowered[index] = static_cast<char>(0xC0 | code >> 6);
    lowered[index + 1] = static_cast<char>(0x80 | (code & 0x3F));
  }
  return lowered;
}

std::string_view cut_at_character(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text;

  constexpr std::size_t max_continuation_bytes = 3;
  // `text[end]` is the first byte left out; while it continues a character, the cut moves back.
  // Three steps are enough for a four-byte character, and `std::min` keeps the subtraction from
  // wrapping when `max_bytes` is below 3.
  const std::size_t earliest_end = max_bytes - std::min(max_bytes, max_continuation_bytes);
  std::size_t end = max_bytes;
  while (end > earliest_end && is_continuation_byte(text[end])) --end;
  return text.substr(0, end);
}

std::size_t control_character_size(std::string_view text) {
  const auto byte = [text](std::size_t index) { return static_cast<unsigned char>(text[index]); };
  if (text.empty()) return 0;
  if (byte(0) < ' ' || byte(0) == 0x7F) return 1;
  return text.size() > 1 && byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F ? 2 : 0;
}

std::string without_control_characters(std::string_view text) {
  std::string kept;
  for (const char byte : text) {
    kept.push_back(byte);
    // Testing the end of `kept` after each byte catches pairs that a removal brings together: in
    // C2 01 85 the 01 goes first, then 85 completes C2 85 and both go.
    for (const std::size_t size : {1, 2}) {
      const bool ends_in_one =
          kept.size() >= size && control_character_size(std::string_view(kept).substr(kept.size() - size)) == size;
      if (ends_in_one) kept.resize(kept.size() - size);
    }
  }
  return kept;
}

bool text_is_yes(std::string_view text) {
  const std::string word = lower_text(trim_text(text));
  // A word that is no number counts as 0, and so as a no.
  return word == "y" || word == "yes" || word == "true" || parse_number(word).value_or(0) != 0;
}

}  // namespace terravox
