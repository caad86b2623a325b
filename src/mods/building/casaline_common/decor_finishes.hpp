#pragma once

#include "platform/items/definitions/node_look.hpp"
#include "support/text/color.hpp"

namespace terravox {

/// Wood finishes for the faces of decoration nodes: the plain grain tinted or bare, and the luxury grain.
inline const Tile plain_wood{"casaline_generic_wood_plain.png", {.tint = "#a76820"}};
inline const Tile mahogany_wood{"casaline_generic_wood_plain.png", {.tint = "#7d2506"}};
inline const Tile white_wood{"casaline_generic_wood_plain.png"};
inline const Tile dark_wood{"casaline_generic_wood_plain.png", {.tint = "#39240f"}};
inline const Tile lux_wood{"casaline_generic_wood_luxury.png", {.tint = "#643f23"}};

/// Opaque greys for colouring decoration.
inline constexpr Color color_black{.red = 0x30, .green = 0x30, .blue = 0x30, .alpha = 0xff};
inline constexpr Color color_dark_grey{.red = 0x60, .green = 0x60, .blue = 0x60, .alpha = 0xff};
inline constexpr Color color_med_grey{.red = 0xa0, .green = 0xa0, .blue = 0xa0, .alpha = 0xff};

}  // namespace terravox
