#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace terravox {

/// A colour of eight bits a channel, opaque white unless said otherwise.
struct Color {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;
  std::uint8_t alpha = 255;

  friend constexpr bool operator==(Color, Color) = default;
};

/// The code that colours all text after it: the escape character, then "{#rrggbb}" or "{name}".
std::string color_escape(std::string_view color);

/// The text in that colour, followed by the code for white.
std::string color_text(std::string_view color, std::string_view text);

std::string strip_color_codes(std::string_view text);

}  // namespace terravox
