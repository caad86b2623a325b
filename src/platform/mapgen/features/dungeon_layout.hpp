#pragma once

#include <vector>

#include "platform/mapgen/terrain/landscape.hpp"
#include "support/random.hpp"

namespace terravox {

/// A step of a corridor's floor.
struct DungeonStair {
  NodePos pos;
  /// Towards its high side.
  std::uint8_t facing;
};

/// The position in the middle of a room that is just above its floor.
constexpr NodePos middle_of_floor(const NodeArea& room) {
  return {(room.min.x + room.max.x) / 2, room.min.y, (room.min.z + room.max.z) / 2};
}

/// The hollow spaces of a dungeon. Its masonry is the layer of nodes around them.
struct DungeonLayout {
  std::vector<NodeArea> rooms;
  /// One for each node of a corridor's length.
  std::vector<NodeArea> corridor_slices;
  std::vector<DungeonStair> stairs;
};

/// Joined rooms that lie, with their walls, inside the chunk and well under the ground. No corridor opens in the
/// middle of a wall. There are no rooms when the place that was drawn has no space for them.
DungeonLayout lay_out_dungeon(const NodeArea& chunk, const ColumnGrid& columns, SeededRandom& random);

}  // namespace terravox
