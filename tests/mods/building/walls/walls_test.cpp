/*
 * Places, digs and removes two families of walls and checks the node names they turn into. Names
 * under wallet end in a number worked out from the neighbours, while those under walls switch
 * between a plain and a full form depending on the wall above. Walls already standing react to a
 * change beside or above them, so many checks read a wall next to the one just touched.
 */
#include "mods/building/walls/walls.hpp"

#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/world/default/default_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

/// The base world and the walls, with a player whose digs drop straight into the inventory.
class WallsTest : public testing::Test {
 protected:
  static void load_mods(ModLoader& mods) {
    mods.load<DefaultMod>("default");
    mods.load<Walls>("walls");
  }

  void dig(NodePos pos) {
    // ASSERT_EQ in a void function leaves just this helper, so after a refused dig the test itself
    // runs on.
    ann.hold("default:pick_steel");
    ASSERT_EQ(ann.dig(pos).refusal, std::nullopt) << world.name_at(pos);
  }

  TestWorld world{{.mods = load_mods, .settings = {{"node_drop", "false"}}}};
  TestPlayer& ann = world.join("ann");
};

TEST_F(WallsTest, ShapedWallsFollowTheirNeighboursAndWhatStandsOnThem) {
  EXPECT_EQ(ann.craft({"default:cobble", "default:cobble", "default:cobble", "default:cobble", "default:cobble",
                       "default:cobble"}),
            "wallet:wall 6");

  for (const int x : {0, 1, 2}) ann.place("wallet:wall", {x, 0, 0});
  EXPECT_EQ(world.name_at({0, 0, 0}), "wallet:wall_1");
  // The number adds up the joined sides: 1 for +x, 2 for +z, 4 for -x and 8 for -z. The middle
  // wall has both x neighbours, 1 + 4 = 5.
  EXPECT_EQ(world.name_at({1, 0, 0}), "wallet:wall_5");
  EXPECT_EQ(world.name_at({2, 0, 0}), "wallet:wall_4");

  ann.place("default:stone", {1, 1, 0});
  // A node on top of a straight run gives 16 in place of 5; it is not added to the sum.
  EXPECT_EQ(world.name_at({1, 0, 0}), "wallet:wall_16");
  dig({1, 1, 0});
  EXPECT_EQ(world.name_at({1, 0, 0}), "wallet:wall_5");

  ann.place("wallet:wallmossy", {1, 0, 1});
  EXPECT_EQ(world.name_at({1, 0, 1}), "wallet:wallmossy_8");
  // The mossy wall at +z adds 2 to the middle one, 5 + 2 = 7.
  EXPECT_EQ(world.name_at({1, 0, 0}), "wallet:wall_7");

  dig({1, 0, 0});
  EXPECT_EQ(world.name_at({0, 0, 0}), "wallet:wall_0");
  EXPECT_EQ(world.name_at({1, 0, 1}), "wallet:wallmossy_0");
  EXPECT_EQ(ann.count("wallet:wall"), 1);
}

TEST_F(WallsTest, ShapedWallsJoinOnlyWalls) {
  const struct {
    std::string_view neighbour;
    std::string_view shape;
  } cases[] = {
      {"walls:sandstone", "wallet:wall_1"},    {"walls:sandstone_full", "wallet:wall_1"},
      {"wallet:wallmossy_5", "wallet:wall_1"}, {"default:fence_wood", "wallet:wall_0"},
      {"default:stone", "wallet:wall_0"},
  };
  for (const auto& [neighbour, shape] : cases) {
    // The neighbour goes in first, so the wall works out its shape against it when it is put.
    world.put({1, 0, 0}, neighbour);
    world.put({0, 0, 0}, "wallet:wall");
    EXPECT_EQ(world.name_at({0, 0, 0}), shape) << neighbour;
  }
}

TEST_F(WallsTest, AJoiningWallStandsFullUnderAnotherUntilAPlayerTakesItAway) {
  ann.place("walls:sandstone_inv", {0, 0, 0});
  EXPECT_EQ(world.name_at({0, 0, 0}), "walls:sandstone");
  ann.place("walls:sandstone_inv", {0, 1, 0});
  EXPECT_EQ(world.name_at({0, 0, 0}), "walls:sandstone_full");
  EXPECT_EQ(world.name_at({0, 1, 0}), "walls:sandstone");

  dig({0, 1, 0});
  EXPECT_EQ(world.name_at({0, 0, 0}), "walls:sandstone");
  EXPECT_EQ(ann.count("walls:sandstone_inv"), 1);

  ann.place("walls:sandstone_inv", {0, 1, 0});
  // Clearing the node through the map leaves the lower wall full; falling back to plain takes a
  // player's dig.
  world.map().clear_node({0, 1, 0});
  EXPECT_EQ(world.name_at({0, 0, 0}), "walls:sandstone_full");

  // Here the upper wall comes first and is of another material, and the lower one still stands
  // full at once.
  world.put({2, 1, 0}, "walls:redsandstone");
  ann.place("walls:sandstone_inv", {2, 0, 0});
  EXPECT_EQ(world.name_at({2, 0, 0}), "walls:sandstone_full");
}

TEST_F(WallsTest, TheTwoKindsMeetWithoutAShapedWallStandingFull) {
  ann.place("wallet:wall", {0, 0, 0});
  // A wall of the other family on top leaves the shaped wall at 0, but one beside it at +x counts
  // as 1.
  ann.place("walls:cobble_inv", {0, 1, 0});
  EXPECT_EQ(world.name_at({0, 0, 0}), "wallet:wall_0");

  ann.place("walls:cobble_inv", {1, 0, 0});
  EXPECT_EQ(world.name_at({0, 0, 0}), "wallet:wall_1");
  dig({1, 0, 0});
  EXPECT_EQ(world.name_at({0, 0, 0}), "wallet:wall_0");
  EXPECT_EQ(ann.count("walls:cobble_inv"), 1);
}

TEST_F(WallsTest, OnlyTheShapedCobblestoneWallsShowInTheCreativeInventory) {
  const ItemRegistry& items = world.game().items;
  // The first entry spells out std::pair to give the list its element type; the bare braces after
  // it convert to that type.
  for (const auto& [name, hidden] : {std::pair{"walls:cobble_inv", 1},
                                     {"walls:mossycobble_inv", 1},
                                     {"walls:sandstone_inv", 0},
                                     {"wallet:wall", 0},
                                     {"wallet:wallmossy", 0}}) {
    EXPECT_EQ(items.item_group_rating(name, "not_in_creative_inventory"), hidden) << name;
  }
  EXPECT_EQ(ann.craft({"", "", "", "default:sandstone", "default:sandstone", "default:sandstone", "default:sandstone",
                       "default:sandstone", "default:sandstone"}),
            "walls:sandstone_inv 6");
}

}  // namespace
}  // namespace terravox
