/*
 * Bakes, places, punches and digs pies through a test player, with her saturation as the measure
 * of what a slice feeds. The fixture puts wood under one cell, stands Ann next to it and starts
 * her at saturation 2, so a changed number tells a meal from a punch that fed nobody. Punching
 * steps the pie through its node names until the cell is air.
 */
#include "mods/nature/pie/pie.hpp"

#include "builtin/game/players/hunger.hpp"
#include "mods/nature/bucket/bucket.hpp"
#include "mods/nature/farming/farming.hpp"
#include "mods/nature/farming_addons/farming_addons.hpp"
#include "tests/mods/nature/nature_test.hpp"

namespace terravox {
namespace {

void load_bakery(ModLoader& mods) {
  // The base world has to come first, since the result of find<DefaultMod>() is dereferenced below
  // and must be a loaded mod.
  load_base_world(mods);
  mods.load<PlayerApi>("player_api", nullptr);
  mods.load<FarmingAddons>("farming_addons", mods.load<Farming>("farming", *mods.find<DefaultMod>()));
  mods.load<Pie>("pie", mods.load<Bucket>("bucket"));
  // Eggs come from the chickens, which are not here.
  mods.load("eggs", [](Game& game) { game.items.define_craft_item("eggs:egg", {.group_ratings = {{"egg", 1}}}); });
}

class PieTest : public NatureTest {
 protected:
  explicit PieTest(std::string_view damage = "true")
      : NatureTest(
            {.mods = load_bakery,
             .settings = {{"node_drop", "false"}, {"enable_damage", std::string(damage)}, {"enable_hunger", "true"}}}) {
    world.put(table.below(), "default:wood");
    ann.go(table + NodePos{1, 0, 0});
    ann.handle().player_attr_write("hunger:saturation", "2");
  }

  int saturation() { return game.hunger.saturation_of(ann.handle()); }

  /// Punches until the pie is gone, and tells what was left after each punch.
  std::vector<std::string> eat_up() {
    std::vector<std::string> left;
    for (int punch = 0; punch < 4; ++punch) {
      ann.punch(table);
      left.push_back(world.name_at(table));
    }
    return left;
  }

  const NodePos table{0, 0, 3};
};

class PieWithoutDamageTest : public PieTest {
 protected:
  // Apart from enable_damage the world is the same as in PieTest, so a difference in saturation
  // comes from that setting.
  PieWithoutDamageTest() : PieTest("false") {}
};

TEST_F(PieTest, APumpkinPieIsBakedAndEatenInFourSlices) {
  EXPECT_EQ(ann.craft({"", "", "", "farming_addons:pumpkin_fruit", "eggs:egg", "", "", "farming:flour", ""}),
            "pie:pumpkin_0");
  EXPECT_EQ(game.items.find_item("pie:pumpkin_0")->item_title, "Pumpkin Pie");
  ann.place("pie:pumpkin_0", table);
  EXPECT_THAT(eat_up(), ElementsAre("pie:pumpkin_1", "pie:pumpkin_2", "pie:pumpkin_3", "air"));
  // Four slices of 4 on top of the starting 2: 2 + 4 * 4 = 18.
  EXPECT_EQ(saturation(), 18);
  EXPECT_TRUE(ann.heard("player_eat"));
}

TEST_F(PieWithoutDamageTest, SlicesAreEatenButFeedNobody) {
  world.put(table, "pie:cake_0");
  EXPECT_THAT(eat_up(), ElementsAre("pie:cake_1", "pie:cake_2", "pie:cake_3", "air"));
  EXPECT_EQ(saturation(), 2);
  EXPECT_TRUE(ann.heard("player_eat"));
}

TEST_F(PieTest, TheCakeGivesTheMilkBucketsBack) {
  constexpr std::string_view milk = "bucket:bucket_milk";
  EXPECT_EQ(ann.craft({milk, milk, milk, "default:sugar", "eggs:egg", "default:sugar", "farming:flour", "farming:flour",
                       "farming:flour"}),
            "pie:cake_0");
  // The empties lie in the grid slots that held the milk, 0 to 2, while the cake comes out as the
  // result.
  EXPECT_EQ(ann.slot("craft", 0), "bucket:bucket_empty");
  EXPECT_EQ(ann.slot("craft", 1), "bucket:bucket_empty");
  EXPECT_EQ(ann.slot("craft", 2), "bucket:bucket_empty");
}

TEST_F(PieTest, AProtectedPieStaysWhole) {
  world.put(table, "pie:cake_0");
  // Both corners are the same cell, so the protected area is just the pie.
  protect_from_everyone({table, table});
  ann.punch(table);
  EXPECT_EQ(world.name_at(table), "pie:cake_0");
  EXPECT_EQ(saturation(), 2);
}

TEST_F(PieTest, AHalfPieIsTakenAndPutBackAndFallsWithItsTable) {
  // The punch that starts the dig eats a slice first.
  world.put(table, "pie:cake_1");
  // The punch turns cake_1 into cake_2 before the node is taken, so the item Ann ends up with is
  // cake_2.
  EXPECT_EQ(ann.dig(table).refusal, std::nullopt);
  EXPECT_EQ(ann.count("pie:cake_2"), 1);

  const NodePos shelf = table.above(2);
  world.put(shelf.below(), "default:wood");
  ann.place("pie:cake_2", shelf);
  EXPECT_EQ(world.name_at(shelf), "pie:cake_2");
  // The shelf is at y 2, its support at y 1 and the emptied table cell at y 0. Without the support
  // the pie falls to y 0, where the wood at y -1 stops it.
  ann.dig(shelf.below());
  world.run_for(3s);
  EXPECT_EQ(world.name_at(table), "pie:cake_2");
}

}  // namespace
}  // namespace terravox
