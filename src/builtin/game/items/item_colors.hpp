#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/items/definitions/node_type_def.hpp"

namespace terravox {

/// The item metadata key that carries a node's palette colour from its digging to its placing.
inline constexpr std::string_view item_meta_palette_index = "palette_index";

bool is_color_param2_kind(Param2Mode mode);
/// The part of the byte that is a palette colour; nothing for a mode without one.
std::optional<int> param2_color_bits(int param2, Param2Mode mode);
/// The byte with its colour taken from the palette index. A mode without colour leaves it as it is.
int param2_with_color(int param2, int palette_index, Param2Mode mode);

[[nodiscard]] ItemPile item_with_palette_index(ItemPile item, int palette_index);
[[nodiscard]] ItemPile item_with_color(ItemPile item, std::string_view color);

}  // namespace terravox
