#pragma once

#include <string>
#include <string_view>

namespace terravox {

/// Spells the Russian letters with Latin ones, so that a sign can draw them with its glyphs. Every other byte, also
/// of a broken sequence, passes as it is.
std::string transliterate(std::string_view text);

}  // namespace terravox
