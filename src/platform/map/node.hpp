#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/items/item_type.hpp"

namespace terravox {

/// A node as a value. The map and `make_node` of the item registry make them, so the type is never null.
struct Node {
  const ItemType* type;
  /// The light: daylight in the low four bits, lamp light in the high four.
  std::uint8_t param1 = 0;
  std::uint8_t param2 = 0;

  /// Valid as long as the game.
  const std::string& name() const { return type->name; }
  bool is(std::string_view other_name) const { return type->name == other_name; }
  bool is_air() const { return type->content_id == CONTENT_ID_AIR; }
  /// What an unloaded cell reads as.
  bool is_ignore() const { return type->content_id == CONTENT_ID_UNLOADED; }

  int rating(std::string_view group) const { return type->rating(group); }
  bool has_group(std::string_view group) const { return type->has_group(group); }
  /// Null when the name is not a registered node.
  const NodeTypeDef* definition() const { return type->node; }
  const NodeTraits& traits() const { return type->traits; }
  bool is_liquid() const { return type->traits.liquid_kind != LiquidKind::not_liquid; }

  [[nodiscard]] Node with_param2(int byte) const { return {type, param1, static_cast<std::uint8_t>(byte)}; }
};

}  // namespace terravox
