#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace terravox {

/// Whether a split leaves out the empty pieces.
enum class EmptyFields { drop, keep };

/// The pieces are views into `text`.
std::vector<std::string_view> split_text(std::string_view text, char separator,
                                         EmptyFields empty_fields = EmptyFields::drop);

std::string_view trim_text(std::string_view text);

inline bool text_contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string replace_all(std::string_view text, std::string_view part, std::string_view replacement);

std::string lower_text(std::string_view text);

/// Also lowers the accented Latin, Greek and Cyrillic letters of UTF-8 text. Invalid bytes pass unchanged.
std::string lower_text_unicode(std::string_view text);

/// At most `max_bytes` of the text, never ending inside a UTF-8 character.
std::string_view cut_at_character(std::string_view text, std::size_t max_bytes);

/// The bytes of the control character that the text begins with: 0 for none, 2 for U+0080 to U+009F.
std::size_t control_character_size(std::string_view text);

/// Also drops those that only come together when others are taken out from between their bytes.
std::string without_control_characters(std::string_view text);

/// True for "y", "yes" and "true" in any case, and for any number but 0.
bool text_is_yes(std::string_view text);

}  // namespace terravox
