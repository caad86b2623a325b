#pragma once

#include <array>
#include <string>
#include <vector>

#include "builtin/game.hpp"
#include "mods/nature/dungeon_loot/loot_entry.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// A wall that a chest can stand against.
struct RoomWall {
  NodePos pos;
  /// From the wall back towards the middle of the room, along x or z.
  NodePos facing;
};

/// What a scan from a position inside a dungeon room finds.
struct DungeonRoom {
  /// In the order found.
  std::vector<RoomWall> walls;
  /// Along x and z: twice the distance kept on each axis.
  int size_x = 0;
  int size_z = 0;
  RoomKind type = RoomKind::normal;
};

/// The nodes that dungeons are built of, as the generator's aliases name them at the time of the scan.
struct DungeonMasonry {
  std::string cobble;
  std::string mossy_cobble;
  std::string sandstone_brick;
  std::string desert_stone;

  static DungeonMasonry current(const Game& game);
  bool is_wall(std::string_view name) const;
};

/// Looks along x and z from the position for walls that stand on a floor and carry a ceiling. Each axis keeps the
/// first distance offered to it, or a smaller one, but gives way to any once it holds 0: so the order of the walls
/// found matters.
DungeonRoom find_walls(const Game& game, const DungeonMasonry& masonry, NodePos from);

}  // namespace terravox
