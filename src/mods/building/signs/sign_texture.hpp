#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace terravox {

/// What a sign with no text shows.
inline constexpr std::string_view blank_texture = "blank.png";

/// The rows of a sign, at most five of at most twenty bytes, broken after words where that fits. A row may be empty.
std::vector<std::string> wrap_sign_text(std::string_view text);

/// The board's picture, one glyph per printable byte, each row centred and the rows centred on the board.
std::string build_sign_texture(std::string_view text);

}  // namespace terravox
