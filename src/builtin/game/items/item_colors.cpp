/*
 * Splits a param2 value into a palette colour and a remainder such as the orientation, by a
 * divisor that the mode decides, and joins them again. The item functions store a colour in the
 * metadata of a pile they took by value and give that pile back.
 */
#include "builtin/game/items/item_colors.hpp"

#include "platform/map/shapes/orientation.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr int byte_values = 256;

/// The colour is the multiples of this in the byte.
std::optional<int> palette_divisor(Param2Mode mode) {
  // With 1 there is no remainder, so the whole byte is colour.
  if (mode == Param2Mode::palette_color) return 1;
  if (mode == Param2Mode::colored_wall_facing) return wall_mount_modulus;
  if (mode == Param2Mode::colored_facing) return facing_modulus;
  return std::nullopt;
}

}  // namespace

bool is_color_param2_kind(Param2Mode mode) {
  return palette_divisor(mode).has_value();
}

std::optional<int> param2_color_bits(int param2, Param2Mode mode) {
  const auto divisor = palette_divisor(mode);
  if (!divisor) return std::nullopt;
  // With a divisor of 32, a param2 of 77 has the remainder 13 and the colour 64.
  return param2 - floor_mod(param2, *divisor);
}

int param2_with_color(int param2, int palette_index, Param2Mode mode) {
  // The index wraps into a byte, so 256 counts as 0 and -1 as 255. Its own remainder is dropped
  // and that of `param2` kept: with a divisor of 32, index 77 and param2 5 give 64 + 5 = 69.
  const auto color = param2_color_bits(floor_mod(palette_index, byte_values), mode);
  return color ? *color + floor_mod(param2, *palette_divisor(mode)) : param2;
}

ItemPile item_with_palette_index(ItemPile item, int palette_index) {
  // An empty pile comes back without metadata.
  if (!item.pile_is_empty()) item.metadata().meta_put_int(item_meta_palette_index, palette_index);
  return item;
}

ItemPile item_with_color(ItemPile item, std::string_view color) {
  if (!item.pile_is_empty()) item.metadata().meta_put_text("color", color);
  return item;
}

}  // namespace terravox
