/*
 * Tests wooden seats and tables through what players do: right-clicking to sit and get up, digging
 * an occupied chair, crafting, and taking the support from under a table. Seating is checked by
 * the player's position and view offset, and digging by whether it gives a refusal.
 */
#include "tests/mods/building/furniture/furniture_test.hpp"

namespace terravox {
namespace {

constexpr char birch[] = "default:birch_wood";
constexpr char stick[] = "default:stick";

TEST_F(FurnitureTest, AChairSeatsOneAndAnyHeldPlayerGetsUpFromASeat) {
  const NodePos chair = ann.place("plankwork:default_birch_wood_chair", {0, 0, 2});
  const NodePos bench = ann.place("plankwork:default_wood_bench", {1, 0, 2});
  ann.right_click(chair);
  EXPECT_EQ(where(ann), (Vec3{0, 0, 2}));
  EXPECT_EQ(ann.handle().player_view().first_person_offset, (Vec3{0, -7, 2}));
  bob.right_click(chair);
  EXPECT_FALSE(seated(bob));
  bob.hold("");
  // Ann still sits here, so the dig is refused. The same dig succeeds below once she is at (-3, 0,
  // 0), about 3.6 nodes away.
  EXPECT_TRUE(bob.dig(chair).refusal);

  ann.right_click(bench);
  EXPECT_FALSE(seated(ann)) << "a seated player who uses a seat gets up";
  EXPECT_EQ(ann.handle().player_view().first_person_offset, Vec3{});
  ann.go({-3, 0, 0});
  EXPECT_FALSE(bob.dig(chair).refusal) << "nobody is near it now";
}

TEST_F(FurnitureTest, AMovingPlayerDoesNotSitDown) {
  const NodePos chair = ann.place("plankwork:default_wood_chair", {0, 0, 2});
  // The velocity is what sets this click apart from one that seats her.
  ann.handle().obj_set_velocity({1, 0, 0});
  ann.right_click(chair);
  EXPECT_FALSE(seated(ann));
}

TEST_F(FurnitureTest, WoodenPiecesAreCraftedFromTheirWoodAndFallWithoutSupport) {
  // Grids are read three cells to a row, and empty cells at the end may be left out: here two
  // planks lie over two sticks.
  EXPECT_EQ(ann.craft({birch, birch, "", stick, stick}), "plankwork:default_birch_wood_bench");
  EXPECT_EQ(ann.craft({"plankwork:default_birch_wood_bench", "plankwork:default_birch_wood_bench"}),
            "plankwork:default_birch_wood_tiny_table");
  EXPECT_EQ(ann.craft({"", stick, "", birch, birch, "", stick, stick}), "plankwork:default_birch_wood_chair");
  EXPECT_EQ(world.game().items.find_item("plankwork:default_junglewood_coffeetable")->item_title,
            "Jungle Wood Coffee Table");
  const GroupRatings& groups = world.game().items.find_item("plankwork:default_wood_table")->group_ratings;
  EXPECT_FALSE(groups.has("wood"));
  EXPECT_EQ(groups.rating("falling_node"), 1);

  world.put({0, 0, 2}, "default:dirt");
  ann.place("plankwork:default_pine_wood_table", {0, 1, 2});
  ann.hold("");
  ann.dig({0, 0, 2});
  // The table drops one cell into the place of the dirt. That takes game time, so the test polls
  // for up to 3 s.
  EXPECT_TRUE(world.run_until([&] { return world.name_at({0, 0, 2}) == "plankwork:default_pine_wood_table"; }, 3s));
}

}  // namespace
}  // namespace terravox
