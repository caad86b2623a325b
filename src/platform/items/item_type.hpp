#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "support/ratings.hpp"

namespace terravox {

struct ItemTypeDef;
struct NodeTypeDef;

/// What the map stores for a node's name. Valid for one run only; stored blocks keep names.
using ContentId = std::uint16_t;

inline constexpr ContentId CONTENT_ID_UNLOADED = 0;
inline constexpr ContentId CONTENT_ID_AIR = 1;

/// Whether a node is no liquid, a liquid's source, or liquid flowing away from one.
enum class LiquidKind : std::uint8_t { not_liquid, source_cell, flowing_cell };

/// The facts of a node type that inner loops need, copied from its definition.
/// The defaults are those of a name without one: an opaque, solid cube.
struct NodeTraits {
  bool is_solid = true;
  /// It collides as the whole cell, so physics need not look at its boxes.
  bool is_full_cube = true;
  /// Some of its boxes may reach beyond its cell, however it is turned or joined, as a fence does above it.
  bool reaches_outside_cell = false;
  bool is_replaceable = false;
  bool is_floodable = false;
  bool is_ground_material = false;
  bool stores_light = false;
  bool passes_sunlight = false;
  std::uint8_t light_emission = 0;
  LiquidKind liquid_kind = LiquidKind::not_liquid;
};

/// The one record of an item or node name, registered or not. `ItemTable` keeps it current and never moves it, so
/// nodes and piles point at it, and two names are the same exactly when their records are.
struct ItemType {
  std::string name;
  /// Where the name's aliases lead; the record itself when it is no alias.
  const ItemType* resolved = nullptr;
  /// Null while the name is not registered.
  const ItemTypeDef* item = nullptr;
  /// Null unless the name is registered as a node.
  const NodeTypeDef* node = nullptr;
  /// The definition's groups, or an empty set. Never null.
  const GroupRatings* groups = nullptr;
  NodeTraits traits;
  /// Counts the table's records from 0, for side tables.
  std::uint32_t index = 0;
  /// Given when the name is first defined or used as a node.
  ContentId content_id = CONTENT_ID_UNLOADED;

  int rating(std::string_view group) const { return groups->rating(group); }
  bool has_group(std::string_view group) const { return groups->has(group); }
};

}  // namespace terravox
