#pragma once

#include "platform/items/definitions/node_look.hpp"

namespace terravox {

constexpr bool is_glass_style(RenderStyle style) {
  using enum RenderStyle;
  return style == glass_shape || style == framed_glass_shape || style == framed_glass_optional_shape;
}

/// Whether the style draws a whole block, opaque or not. Liquids do not count.
constexpr bool is_block_style(RenderStyle style) {
  using enum RenderStyle;
  return style == full_block || style == all_faces_shape || style == all_faces_plain_shape || is_glass_style(style);
}

}  // namespace terravox
