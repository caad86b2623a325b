#pragma once

#include <vector>

#include "builtin/game.hpp"
#include "mods/nature/dungeon_loot/loot_entry.hpp"
#include "support/geometry/node_pos.hpp"
#include "support/random.hpp"

namespace terravox {

/// Loot chests in the dungeon rooms and temples that the generator makes, filled from a public table. Every draw comes
/// from generators seeded by a noise field at the rooms and chests, so a world's chests depend only on its seed and
/// the table.
class DungeonLoot {
 public:
  static constexpr int CHESTS_MIN = 1;
  static constexpr int CHESTS_MAX = 3;
  static constexpr int STACKS_PER_CHEST_MAX = 8;

  explicit DungeonLoot(Game& game);
  /// Its chunk handler refers to it.
  DungeonLoot(const DungeonLoot&) = delete;
  DungeonLoot& operator=(const DungeonLoot&) = delete;

  /// For the mods that load later. Nothing tests the rows; each chest must still have room for all its piles.
  void register_(LootEntry entry);
  void register_(std::vector<LootEntry> entries);

  /// The rows that apply to a chest at that height in a room of that kind, in table order.
  std::vector<LootEntry> _internal_get_loot(int y, RoomKind kind) const;

  /// Puts what the sampled rows give into the chest's list "main".
  void populate_chest(NodePos chest, SeededRandom& random, RoomKind kind) const;

  std::vector<LootEntry> registered_loot = standard_loot();

 private:
  /// Runs after every generated chunk, on the rooms that the generator reported in it.
  void furnish_rooms(const std::vector<NodePos>& reported) const;

  Game& game_;
};

}  // namespace terravox
