/*
 * Generates a row of chunks deep underground and checks the dungeons in them. The generator
 * reports room positions if notices were requested, and the tests compare those with the nodes
 * actually painted: floor, walls and a walkable way between the rooms. Aliases point the masonry
 * at plain "land:" nodes, so brick stands for a dungeon and red rock for a temple.
 */
#include <set>

#include <gmock/gmock.h>

#include "tests/platform/mapgen/generated_world.hpp"

namespace terravox {
namespace {

class DungeonTest : public ::testing::Test {
 protected:
  /// The chunks of a row deep underground.
  std::vector<ChunkView> explore() {
    std::vector<ChunkView> chunks;
    // Chunks are 80 nodes wide here, so this gives eight neighbours. Each call generates them
    // anew, with the entries and requests in force at that time.
    for (int x = 0; x < 640; x += 80) chunks.emplace_back(game, NodePos{x, -200, 0});
    return chunks;
  }

  // Goes from the room in four directions through air, at most nine steps and not out of the
  // chunk. A side counts if the node where the walk ends and the one above it are masonry, so an
  // opening there does not count as a wall.
  static int count_walls_around(const ChunkView& view, NodePos room, std::string_view masonry) {
    int walls = 0;
    for (const NodePos side : horizontal_offsets) {
      NodePos pos = room;
      for (int step = 0; step < 9 && view.area().contains(pos + side) && view.name(pos) == "air"; ++step) {
        pos = pos + side;
      }
      walls += view.name(pos) == masonry && view.name(pos.above()) == masonry;
    }
    return walls;
  }

  /// Where a walker gets to on masonry, one node up or down at a step and with room to jump.
  static std::set<NodePos> walk_from(const ChunkView& view, NodePos start) {
    std::set<NodePos> reached{start};
    for (std::vector<NodePos> open{start}; !open.empty();) {
      const NodePos from = open.back();
      open.pop_back();
      for (const NodePos side : horizontal_offsets) {
        for (const int climb : {-1, 0, 1}) {
          const NodePos to = from.above(climb) + side;
          // Staying one node inside the border keeps the lookups below and above within the chunk.
          if (!view.area().grown_by({-1, -1, -1}).contains(to)) continue;
          // Seen from feet at y 0: a step down or level needs y 1 free on the far side, while a
          // step up needs y 2 free over the starting point, for the jump.
          const NodePos headroom = climb > 0 ? from.above(2) : to.above(1 - climb);
          const bool is_free = view.name(to) == "air" && view.name(headroom) == "air";
          // insert() tells whether the place is new, so no place is opened twice and the walk
          // ends.
          if (is_free && view.name(to.below()).starts_with("land:") && reached.insert(to).second) open.push_back(to);
        }
      }
    }
    return reached;
  }

  TestWorld world{terrain_options({"brick", "stair", "red_rock"}, [](Game& game) {
    game.items.define_alias("mapgen_cobble", "land:brick");
    game.items.define_alias("mapgen_stair_cobble", "land:stair");
    game.items.define_alias("mapgen_desert_stone", "land:red_rock");
  })};
  Game& game = world.game();
};

TEST_F(DungeonTest, RoomsAreWalledJoinedAndReportedJustAboveTheirFloors) {
  game.mapgen.request_generation_notices();
  int rooms = 0;
  int walled_rooms = 0;
  for (const ChunkView& view : explore()) {
    const std::vector<NodePos>& reported = view.chunk().output.dungeon_rooms;
    if (reported.empty()) continue;

    // Starting from one reported room, the walk must reach all the others of the chunk, which
    // proves that corridors join them.
    const std::set<NodePos> reached = walk_from(view, reported.front());
    for (const NodePos room : reported) {
      EXPECT_EQ(view.name(room), "air");
      EXPECT_EQ(view.name(room.below()), "land:brick");
      EXPECT_TRUE(reached.contains(room));
      ++rooms;
      walled_rooms += count_walls_around(view, room, "land:brick") == 4;
    }
  }
  EXPECT_GE(rooms, 10);
  // Caves break into the others.
  EXPECT_GT(walled_rooms, rooms * 2 / 3);
}

TEST_F(DungeonTest, ThoseInDesertStoneAreTemplesAndNoneIsReportedUnasked) {
  // Nothing has been requested yet, so the lists must stay empty even where temples are painted.
  // The second round asks for notices and generates the same places again.
  game.generation.define_biome({.stone_node = "land:red_rock"});
  for (const ChunkView& view : explore()) EXPECT_TRUE(view.chunk().output.temple_rooms.empty());

  game.mapgen.request_generation_notices();
  std::size_t temple_rooms = 0;
  for (const ChunkView& view : explore()) {
    temple_rooms += view.chunk().output.temple_rooms.size();
    EXPECT_TRUE(view.chunk().output.dungeon_rooms.empty());
    EXPECT_TRUE(view.find("land:brick").empty());
  }
  EXPECT_GT(temple_rooms, 0U);
}

}  // namespace
}  // namespace terravox
