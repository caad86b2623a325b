#include "mods/nature/dungeon_loot/room_scan.hpp"

#include <algorithm>

#include "builtin/game/items/item_registry.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

/// Farther than any wall of a room from its middle.
constexpr int scan_reach = 9;

struct ScanDirection {
  NodePos step;
  bool is_along_x;
};

constexpr std::array<ScanDirection, 4> scan_directions{{
    {{1, 0, 0}, true},
    {{-1, 0, 0}, true},
    {{0, 0, 1}, false},
    {{0, 0, -1}, false},
}};

std::string alias_target(const Game& game, std::string_view alias) {
  const std::string* target = find_entry(game.items.alias_registry(), alias);
  return target ? *target : std::string();
}

void offer_distance(int& kept, int distance) {
  kept = kept == 0 ? distance : std::min(kept, distance);
}

/// The last wall found decides.
RoomKind room_kind_of(const DungeonMasonry& masonry, std::string_view last_wall) {
  if (last_wall.empty()) return RoomKind::normal;
  if (last_wall == masonry.sandstone_brick) return RoomKind::sandstone;
  return last_wall == masonry.desert_stone ? RoomKind::desert : RoomKind::normal;
}

}  // namespace

DungeonMasonry DungeonMasonry::current(const Game& game) {
  return {
      .cobble = alias_target(game, "mapgen_cobble"),
      .mossy_cobble = alias_target(game, "mapgen_mossycobble"),
      .sandstone_brick = alias_target(game, "mapgen_sandstonebrick"),
      .desert_stone = alias_target(game, "mapgen_desert_stone"),
  };
}

bool DungeonMasonry::is_wall(std::string_view name) const {
  // A missing alias leaves its part empty, which no node is called.
  if (name.empty()) return false;
  return name == cobble || name == mossy_cobble || name == sandstone_brick || name == desert_stone;
}

DungeonRoom find_walls(const Game& game, const DungeonMasonry& masonry, NodePos from) {
  const auto is_wall_at = [&](NodePos pos) { return masonry.is_wall(game.map.read_node(pos).name()); };

  DungeonRoom room;
  int kept_x = 0;
  int kept_z = 0;
  std::string last_wall;
  for (const ScanDirection& direction : scan_directions) {
    for (int distance = 1; distance <= scan_reach; ++distance) {
      const NodePos wall = from + direction.step * distance;
      if (!is_wall_at(wall)) continue;

      const NodePos floor_in_front = (wall - direction.step).below();
      if (is_wall_at(floor_in_front) && is_wall_at(wall.above())) {
        room.walls.push_back({wall, -direction.step});
        offer_distance(direction.is_along_x ? kept_x : kept_z, distance - 1);
        last_wall = game.map.read_node(wall).name();
      }
      break;
    }
  }

  room.size_x = 2 * kept_x;
  room.size_z = 2 * kept_z;
  room.type = room_kind_of(masonry, last_wall);
  return room;
}

}  // namespace terravox
