/*
 * Plans a dungeon as lists of hollow boxes and stairs, without touching a node. A first room is
 * drawn somewhere in the chunk. Each further attempt picks a room already there, steps one pitch
 * in a random direction with some climb, and adds the new room and its corridor only if both fit.
 * Every draw shifts the ones after it, so their order decides the layout that a seed gives.
 */
#include "platform/mapgen/features/dungeon_layout.hpp"

#include <algorithm>

#include "platform/mapgen/noise/noise_math.hpp"

namespace terravox {
namespace {

/// Rooms have their middles on a square grid, so that they never overlap and corridors run straight.
constexpr int room_pitch = 18;
/// How far a room reaches to each side of its middle, and up from its lowest cell.
constexpr NodeArea room_reaches{{2, 3, 2}, {5, 5, 5}};
constexpr int corridor_height = 3;
constexpr int greatest_climb = 3;
// The ground must lie more than this above the highest hollow cell: with a top at 10, it is at 15
// or higher.
constexpr int least_cover = 4;
constexpr int growth_attempts = 14;

/// In the order of the facings.
constexpr std::array<NodePos, 4> headings{{{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}}};

class DungeonPlanner {
 public:
  // Two nodes come off each side, so that walls one node thick, and the columns that fits looks up
  // for them, stay inside the chunk.
  DungeonPlanner(const NodeArea& chunk, const ColumnGrid& columns, SeededRandom& random)
      : bounds_(chunk.grown_by({-2, -2, -2})), columns_(columns), random_(random) {}

  // Moves the layout out at the end, so a planner serves only once.
  DungeonLayout plan() {
    const NodeArea first_room = draw_room(random_position_in(bounds_, random_));
    if (!fits(first_room)) return {};

    layout_.rooms.push_back(first_room);
    for (int attempt = 0; attempt < growth_attempts; ++attempt) try_to_add_room();
    return std::move(layout_);
  }

 private:
  NodeArea draw_room(NodePos middle) {
    const NodePos reach = random_position_in(room_reaches, random_);
    return {middle - NodePos{reach.x, 0, reach.z}, middle + reach};
  }

  bool fits(const NodeArea& space) const {
    if (space.clipped_to(bounds_) != space) return false;

    bool is_covered = true;
    space.grown_by({1, 0, 1}).for_each_column(
        [&](int x, int z) { is_covered = is_covered && columns_.at(x, z).ground_y > space.max.y + least_cover; });
    return is_covered;
  }

  // Compares columns and ignores height, so no room is ever put above another.
  bool has_room_at(NodePos middle) const {
    return std::ranges::any_of(layout_.rooms, [&](const NodeArea& room) {
      return room.contains({middle.x, room.min.y, middle.z});
    });
  }

  void try_to_add_room() {
    // A copy, because adding the new room may move the vector's elements while the corridor still
    // needs this one.
    const NodeArea from = random_.pick(layout_.rooms);
    const int facing = random_.random_int_between(0, 3);
    const int climb = random_.random_int_between(-greatest_climb, greatest_climb);
    const NodePos middle = middle_of_floor(from).above(climb) + headings[facing] * room_pitch;
    const NodeArea room = draw_room(middle);

    // Holds the whole corridor with its headroom. For floors at 0 and 3 it spans heights 0 to 6,
    // all of which must be covered by ground.
    const NodeArea between = NodeArea::between(middle_of_floor(from), middle).grown_by({1, 0, 1});
    if (has_room_at(middle) || !fits(room) || !fits({between.min, between.max.above(corridor_height)})) return;

    layout_.rooms.push_back(room);
    if (climb >= 0) {
      add_corridor(from, room, facing);
    } else {
      // Corridors are built upwards, so a descent swaps the rooms and turns the facing round: 3
      // becomes 1.
      add_corridor(room, from, (facing + 2) % 4);
    }
  }

  /// Runs one node beside the line between the rooms' middles, and climbs as soon as it has left the lower room.
  void add_corridor(const NodeArea& lower, const NodeArea& upper, int facing) {
    const NodePos heading = headings[facing];
    NodePos feet = middle_of_floor(lower) + headings[(facing + 1) % 4];
    while (lower.contains(feet)) feet = feet + heading;

    // From floor 0 to floor 2 the slices start at 0 for the doorway, then 0 and 1 with stairs,
    // then 2 up to the other room. Rooms are at least 7 nodes apart and the greatest climb takes 4
    // with the doorway, so the feet are level with the upper floor on arrival and the loop ends. A
    // stair's slice is one node higher, as the stair fills its lowest cell.
    for (bool is_doorway = true; !upper.contains(feet); is_doorway = false) {
      const bool climbs = !is_doorway && feet.y < upper.min.y;
      layout_.corridor_slices.push_back({feet, feet.above(climbs ? corridor_height : corridor_height - 1)});
      if (climbs) layout_.stairs.push_back({feet, static_cast<std::uint8_t>(facing)});
      feet = feet.above(climbs ? 1 : 0) + heading;
    }
  }

  NodeArea bounds_;
  const ColumnGrid& columns_;
  SeededRandom& random_;
  DungeonLayout layout_;
};

}  // namespace

DungeonLayout lay_out_dungeon(const NodeArea& chunk, const ColumnGrid& columns, SeededRandom& random) {
  return DungeonPlanner(chunk, columns, random).plan();
}

}  // namespace terravox
