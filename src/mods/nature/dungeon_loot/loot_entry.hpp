#pragma once

#include <optional>
#include <string>
#include <vector>

namespace terravox {

/// The masonry of a dungeon room tells what kind it is.
enum class RoomKind { normal, sandstone, desert };

/// Whole numbers from `min` to `max`, both included.
struct LootRange {
  int min = 0;
  int max = 0;

  constexpr bool contains(int value) const { return value >= min && value <= max; }
};

/// One row of the loot table: an item that a chest may hold.
struct LootEntry {
  std::string name;
  /// From 0 to 1: how likely the row gives anything once it is sampled.
  double chance = 0;
  /// Without it the row gives one item, and no number is drawn.
  std::optional<LootRange> count;
  /// The depths of the chests that it applies to; all without it.
  std::optional<LootRange> y;
  /// The rooms that it applies to; all without it.
  std::optional<std::vector<RoomKind>> types;

  bool applies_to(int chest_y, RoomKind kind) const;
};

/// The rows that every world starts with, in their order.
std::vector<LootEntry> standard_loot();

}  // namespace terravox
