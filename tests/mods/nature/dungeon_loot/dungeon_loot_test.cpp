/*
 * Follows dungeon loot from the table of possible items, through the scan for a room's walls, to
 * chests in generated chunks. The fixture builds a closed masonry box on a flat world. Tests then
 * either call the table, the scan or the chest filling directly, or announce a room the way the
 * generator does, which runs scan, placing and filling in one go. Results are read back from the
 * map as nodes and slot texts, so that two worlds can be compared. The last test works without the
 * fixture and explores generated chunks.
 */
#include "mods/nature/dungeon_loot/dungeon_loot.hpp"

#include <set>

#include "builtin/game/interaction/facing.hpp"
#include "mods/nature/dungeon_loot/room_scan.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/mapgen/map_generator.hpp"
#include "tests/mods/nature/nature_test.hpp"

namespace terravox {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

void load_dungeon_loot(ModLoader& mods) {
  load_base_world(mods);
  mods.load<DungeonLoot>("dungeon_loot");
}

/// The contents of a chest's list "main", slot by slot.
std::vector<std::string> chest_contents(TestWorld& world, NodePos chest) {
  // Empty slots stay in as empty strings, so comparing two results also compares where each pile
  // lies.
  std::vector<std::string> slots;
  for (int index = 0; index < 27; ++index) slots.push_back(world.slot(chest, "main", index));
  return slots;
}

std::vector<ItemPile> chest_piles(TestWorld& world, NodePos chest) {
  std::vector<ItemPile> piles;
  for (const std::string& slot : chest_contents(world, chest)) {
    if (!slot.empty()) piles.push_back(world.pile(slot));
  }
  return piles;
}

/// A flat world with the loot, and a cobble room on it whose inside runs from x -3 to 3, y 0 to 2 and z -2 to 2.
class DungeonLootTest : public testing::Test {
 protected:
  // `world` and `room` are declared further down but are ready here, since members are initialised
  // before the constructor's body runs.
  DungeonLootTest() { build_room("default:cobble"); }

  void build_room(std::string_view masonry) {
    // Fills a solid box one node larger on every side, from (-4, -1, -3) to (4, 3, 3), and then
    // hollows it out. The other order would fill the room up again.
    world.fill({room.min - NodePos{1, 1, 1}, room.max + NodePos{1, 1, 1}}, masonry);
    world.fill(room, "air");
  }

  DungeonRoom scan(NodePos from) { return find_walls(game, DungeonMasonry::current(game), from); }

  /// As the generator does once a chunk with these rooms is in the map.
  void report_rooms(std::vector<NodePos> rooms) {
    // Reads the first room before the list is moved away below, so the list must not be empty.
    const NodeArea chunk = game.mapgen.chunk_containing(rooms.front());
    game.mapgen.announce(chunk, {.dungeon_rooms = std::move(rooms)});
  }

  std::vector<NodePos> chests() {
    return world.map().list_nodes_in_box(room, game.items.make_matcher({"default:chest"}));
  }

  // Stays first, because `game` and `loot` are taken from it.
  TestWorld world{{.mods = load_dungeon_loot}};
  Game& game = world.game();
  DungeonLoot& loot = world.mod<DungeonLoot>();
  const NodeArea room{{-3, 0, -2}, {3, 2, 2}};
};

TEST_F(DungeonLootTest, TheTableFiltersItsRowsByDepthAndRoomKind) {
  ASSERT_EQ(loot.registered_loot.size(), 46U);
  const auto names_for = [&](int y, RoomKind kind) {
    std::vector<std::string> names;
    for (const LootEntry& entry : loot._internal_get_loot(y, kind)) names.push_back(entry.name);
    return names;
  };
  const struct {
    int y;
    RoomKind kind;
    // Depth and room kind work together: a water bucket is missing from a normal room at -10, yet
    // present in a desert room at -40 and a sandstone room at -500.
    std::vector<std::string> found;
    std::vector<std::string> missing;
  } cases[] = {
      {10, RoomKind::normal, {"bucket:bucket_water", "default:sand", "default:dirt"}, {"bucket:bucket_lava"}},
      {-10, RoomKind::normal, {"bucket:bucket_lava"}, {"bucket:bucket_water", "default:obsidian", "default:cactus"}},
      {-40, RoomKind::desert, {"bucket:bucket_water", "default:obsidian", "default:mossycobble"}, {"default:sand"}},
      {-500,
       RoomKind::sandstone,
       {"bucket:bucket_water", "default:cactus"},
       {"default:sandstonesmooth", "default:dirt"}},
  };
  for (const auto& chest : cases) {
    const std::vector<std::string> names = names_for(chest.y, chest.kind);
    for (const std::string& name : chest.found) EXPECT_THAT(names, Contains(name)) << chest.y;
    for (const std::string& name : chest.missing) EXPECT_THAT(names, testing::Not(Contains(name))) << chest.y;
    // The first and last rows pass the filter in all four cases, which also shows that filtering
    // keeps the table's order.
    EXPECT_EQ(names.front(), "bucket:bucket_empty");
    EXPECT_EQ(names.back(), "default:ruby");
  }
}

TEST_F(DungeonLootTest, RegisteredRowsComeAfterTheOthers) {
  loot.register_({.name = "default:torch", .chance = 1});
  loot.register_({{.name = "default:book", .chance = 1}, {.name = "default:glass", .chance = 1, .y = LootRange{0, 5}}});
  // At y -1 the glass, limited to 0 to 5, drops out, so the book ends the list with the torch just
  // before it.
  const std::vector<LootEntry> rows = loot._internal_get_loot(-1, RoomKind::normal);
  EXPECT_EQ(rows[rows.size() - 2].name, "default:torch");
  EXPECT_EQ(rows.back().name, "default:book");
}

TEST_F(DungeonLootTest, AChestGetsToolsWornPilesOfOneAndCountedPiles) {
  // Replaces the whole table. A chance of 1 and ranges with equal ends leave no luck in which rows
  // are drawn or how many items they give. The unknown name must be logged without stopping the
  // rest.
  loot.registered_loot = {
      {.name = "default:sword_steel", .chance = 1, .count = LootRange{3, 3}},
      {.name = "default:book_written", .chance = 1, .count = LootRange{2, 2}},
      {.name = "default:coal_lump", .chance = 1, .count = LootRange{5, 5}},
      {.name = "nowhere:thing", .chance = 1},
  };
  const NodePos chest{0, 0, 0};
  world.put(chest, "default:chest");
  SeededRandom random(7);
  loot.populate_chest(chest, random, RoomKind::normal);

  int swords = 0;
  int books = 0;
  for (const ItemPile& pile : chest_piles(world, chest)) {
    if (pile.is("default:sword_steel")) {
      ++swords;
      EXPECT_THAT(pile.pile_wear(), AllOf(Ge(13107), Le(49151)));
    }
    // Counts only piles of exactly one, so two books stacked together would add nothing.
    books += pile.is("default:book_written") && pile.pile_count() == 1;
    if (pile.is("default:coal_lump")) {
      EXPECT_EQ(pile.pile_count(), 5);
    }
  }
  EXPECT_EQ(swords, 3);
  EXPECT_EQ(books, 2);
  EXPECT_TRUE(world.logged("Registered loot item nowhere:thing does not exist"));
}

TEST_F(DungeonLootTest, TheScanFindsWallsOnAFloorUnderACeilingAndKeepsDistancesByOrder) {
  // A size is twice the distance kept for that axis, counted in free cells before the wall. From
  // the middle there are 3 cells to either x wall and 2 to either z wall, giving 6 and 4. From x 3
  // the far wall is 6 cells away and replaces the 0, giving 12.
  const struct {
    NodePos from;
    int walls;
    int size_x;
    int size_z;
  } cases[] = {
      {{0, 0, 0}, 4, 6, 4},
      // The wall at distance 0 comes first and gives way; the one after it keeps its distance.
      {{3, 0, 0}, 4, 12, 4},
      // Then the wall at distance 0 comes last and stays.
      {{-3, 0, 0}, 4, 0, 4},
      // Beyond the ceiling a wall has nothing above it.
      {{0, 2, 0}, 0, 0, 0},
  };
  for (const auto& from : cases) {
    const DungeonRoom found = scan(from.from);
    EXPECT_EQ(found.walls.size(), static_cast<std::size_t>(from.walls)) << from.from.x;
    EXPECT_EQ(found.size_x, from.size_x) << from.from.x;
    EXPECT_EQ(found.size_z, from.size_z) << from.from.x;
    EXPECT_EQ(found.type, RoomKind::normal);
  }
  const DungeonRoom middle = scan({0, 0, 0});
  // The +x wall is found first, and its facing points back into the room.
  EXPECT_EQ(middle.walls.front().pos, (NodePos{4, 0, 0}));
  EXPECT_EQ(middle.walls.front().facing, (NodePos{-1, 0, 0}));

  build_room("default:sandstone");
  EXPECT_EQ(scan({0, 0, 0}).type, RoomKind::sandstone);
  build_room("default:redsandstone");
  EXPECT_EQ(scan({0, 0, 0}).type, RoomKind::desert);
}

TEST_F(DungeonLootTest, AReportedRoomGetsOneChestAgainstAWallTheSameForTheSameSeed) {
  report_rooms({{0, 0, 0}});
  const std::vector<NodePos> placed = chests();
  ASSERT_EQ(placed.size(), 1U);
  const NodePos chest = placed.front();
  const int facing = world.map().read_node(chest).param2;
  // The direction stored in the chest's param2 leads from the chest to the wall behind it.
  const NodePos toward_wall = *direction_from_facing(facing);
  EXPECT_EQ(world.name_at(chest + toward_wall), "default:cobble");
  const std::vector<ItemPile> piles = chest_piles(world, chest);
  EXPECT_THAT(piles.size(), AllOf(Ge(1U), Le(8U)));

  // A second world with the same options, the same room and the same announcement. Both the
  // chest's place and the content of each slot must come out alike.
  TestWorld again{{.mods = load_dungeon_loot}};
  again.fill({room.min - NodePos{1, 1, 1}, room.max + NodePos{1, 1, 1}}, "default:cobble");
  again.fill(room, "air");
  again.game().mapgen.announce(game.mapgen.chunk_containing({}), {.dungeon_rooms = {{0, 0, 0}}});
  EXPECT_EQ(again.name_at(chest), "default:chest");
  EXPECT_EQ(chest_contents(again, chest), chest_contents(world, chest));
}

TEST_F(DungeonLootTest, OnlyTheFirstEightReportedRoomsAreScanned) {
  // Eight reports in the open air above the room use up the limit. The ninth is the very room that
  // gets a chest when it is reported alone.
  std::vector<NodePos> reported(8, NodePos{0, 10, 0});
  reported.push_back({0, 0, 0});
  report_rooms(reported);
  EXPECT_THAT(chests(), IsEmpty());
}

TEST_F(DungeonLootTest, NarrowOrHalfWalledRoomsGetNoChest) {
  // Leaves only z 0 to 2 free, so the reported cell now touches the near wall.
  world.fill({{-3, 0, -2}, {3, 2, -1}}, "default:cobble");
  report_rooms({{0, 0, 0}});
  EXPECT_THAT(chests(), IsEmpty());

  world.fill({{-3, 0, -2}, {3, 2, 2}}, "air");
  // Removes the lower two layers of both x walls, the ones a chest could stand against. The two z
  // walls that remain are not enough.
  world.fill({{-4, 0, -3}, {-4, 1, 3}}, "air");
  world.fill({{4, 0, -3}, {4, 1, 3}}, "air");
  report_rooms({{0, 0, 0}});
  EXPECT_THAT(chests(), IsEmpty());
}

TEST(GeneratedDungeonsTest, HoldChestsAgainstTheirWallsWithWornTools) {
  const auto explore = [](TestWorld& world) {
    std::map<NodePos, std::vector<std::string>> found;
    for (int x = 0; x < 640; x += 80) {
      const NodeArea chunk = world.game().mapgen.chunk_containing({x, -200, 0});
      // Loading the block at the chunk's lowest corner is enough to have the chunk generated, and
      // that must happen before it is searched for chests.
      world.game().blocks.load_block(BlockPos::of(chunk.min));
      for (const NodePos chest :
           world.map().list_nodes_in_box(chunk, world.game().items.make_matcher({"default:chest"}))) {
        found[chest] = chest_contents(world, chest);
      }
    }
    return found;
  };
  const WorldOptions options{.mods = load_dungeon_loot, .settings = {{"mg_name", "continents"}}};
  TestWorld world(options);
  const std::map<NodePos, std::vector<std::string>> chests = explore(world);
  ASSERT_GE(chests.size(), 3U);

  int tools = 0;
  // Where a cave or a corridor breaks the wall, a chest may stand in the gap.
  int against_walls = 0;
  for (const auto& [pos, contents] : chests) {
    const NodePos toward_wall = *direction_from_facing(world.map().read_node(pos).param2);
    // Matches mossy cobble as well as plain cobble.
    against_walls += world.name_at(pos + toward_wall).ends_with("cobble");
    EXPECT_TRUE(world.name_at(pos.below()).ends_with("cobble"));
    int piles = 0;
    for (const std::string& slot : contents) {
      if (slot.empty()) continue;
      ++piles;
      const ItemPile pile = world.pile(slot);
      // Dig capabilities tell tools from other items; only tools are checked for wear.
      if (!pile.pile_definition()->dig_capabilities) continue;
      ++tools;
      EXPECT_THAT(pile.pile_wear(), AllOf(Ge(13107), Le(49151)));
    }
    EXPECT_LE(piles, 8);
  }
  EXPECT_GT(tools, 0);
  // More than two thirds, in whole numbers: of 9 chests, 7 pass (21 > 18) and 6 do not (18 > 18
  // fails).
  EXPECT_GT(against_walls * 3, static_cast<int>(chests.size()) * 2) << chests.size();

  std::set<std::vector<std::string>> different_contents;
  for (const auto& [pos, contents] : chests) different_contents.insert(contents);
  // Each chest has a seed of its own, though some draw nothing that this world knows.
  EXPECT_GT(different_contents.size() * 2, chests.size());

  // Builds the world anew from the same options; the positions and every slot of the chests must
  // repeat.
  TestWorld same_seed(options);
  EXPECT_EQ(explore(same_seed), chests);
}

}  // namespace
}  // namespace terravox
