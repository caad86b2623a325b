/*
 * Checks what happens to the node, the pile in hand and the neighbouring cell when a bed is
 * placed, dyed or crafted. A bed is one node that also needs the cell in front of it, so the tests
 * block or protect that second cell to see the placement refused. Dye is used by a right click on
 * a bed, and where it cannot colour the bed the same click sits the player down.
 */
#include "builtin/game/handlers.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "tests/mods/building/beds/bed_test.hpp"

namespace terravox {
namespace {

using BedPlacementTest = BedTest;

TEST_F(BedPlacementTest, ABedFacesTheWayItsPlacerLooksAndClearsTheCellItReaches) {
  EXPECT_EQ(world.name_at(bed), "beds:bed");
  EXPECT_EQ(world.map().read_node(bed).param2, 0);
  EXPECT_EQ(ann.count("beds:bed"), 0);

  world.put({-2, 0, 0}, "default:grass");
  ann.client().face(std::numbers::pi / 2, 0);
  // A yaw of pi / 2 looks along -x, so the bed at x -1 reaches to x -2, where the grass gives way.
  // The facing in param2 is 0 for +z and 3 for -x.
  ann.place("beds:bed", {-1, 0, 0});
  EXPECT_EQ(world.map().read_node({-1, 0, 0}).param2, 3);
  EXPECT_EQ(world.name_at({-2, 0, 0}), "air");
}

TEST_F(BedPlacementTest, ABlockedOrProtectedCellKeepsTheBedInThePile) {
  ann.client().face(0, 0);
  // The stone stands in the cell that the head would take, one step along +z. The bed's own cell
  // at z 2 is free.
  world.put({1, 0, 3}, "default:stone");
  ann.place("beds:bed", {1, 0, 2});
  EXPECT_EQ(world.name_at({1, 0, 2}), "air");
  EXPECT_EQ(ann.wielded(), "beds:bed");

  std::vector<NodePos> reported;
  world.game().handlers.add_protection_violation_handler(
      [&](NodePos pos, std::string_view) { reported.push_back(pos); });
  protect_from_everyone(NodeArea::around({2, 0, 3}, 0));
  ann.place("beds:bed", {2, 0, 2});
  EXPECT_EQ(world.name_at({2, 0, 2}), "air");
  // The report names the protected head cell, not the free cell where the bed itself would stand.
  EXPECT_THAT(reported, ElementsAre(NodePos{2, 0, 3}));

  ann.grant("protection_bypass");
  ann.place("beds:bed", {2, 0, 2});
  EXPECT_EQ(world.name_at({2, 0, 2}), "beds:bed");
}

TEST_F(BedPlacementTest, APointedNodeThatAnswersTakesTheClickUnlessSneaking) {
  world.put({1, 0, 1}, "default:chest");
  ann.hold("beds:bed");
  // The first position is the node pointed at, the second the cell that a placed bed would take.
  ann.client().right_click(AimTarget::at_node({1, 0, 1}, {1, 1, 1}));
  EXPECT_TRUE(ann.client().open_form());
  EXPECT_EQ(world.name_at({1, 1, 1}), "air");

  ann.client().close_form();
  ann.client().hold_keys({.sneak = true});
  ann.client().right_click(AimTarget::at_node({1, 0, 1}, {1, 1, 1}));
  EXPECT_EQ(world.name_at({1, 1, 1}), "beds:bed");
}

TEST_F(BedPlacementTest, DyeTurnsItIntoABedOfThatColourWhereOneExists) {
  const struct {
    std::string_view dye;
    std::string_view bed_after;
    std::string_view pile_after;
  } cases[] = {
      {"dye:blue 2", "beds:bed_blue", "dye:blue"},
      {"dye:red 2", "beds:bed_blue", "dye:red 2"},
  };
  // Both rows use the same bed, so the second starts from the blue one. Blue takes one dye of the
  // two; no red bed is registered, so the red pile stays whole and the click goes on to the bed.
  for (const auto& [dye, bed_after, pile_after] : cases) {
    ann.hold(dye);
    ann.right_click(bed);
    EXPECT_EQ(world.name_at(bed), bed_after) << dye;
    EXPECT_EQ(ann.wielded(), pile_after) << dye;
  }
  EXPECT_TRUE(in_bed(ann)) << "an unknown colour sits her down";
  EXPECT_EQ(world.map().read_node(bed).param2, 0);
}

TEST_F(BedPlacementTest, InAProtectedAreaADyeOnlyUsesTheBed) {
  protect_from_everyone(NodeArea::around(bed, 0));
  ann.hold("dye:blue");
  ann.right_click(bed);
  EXPECT_EQ(world.name_at(bed), "beds:bed");
  EXPECT_EQ(ann.wielded(), "dye:blue");
  EXPECT_TRUE(in_bed(ann));
}

TEST_F(BedPlacementTest, CreativePlayersKeepBedAndDye) {
  world.game().operations.creative_for = [](std::string_view) { return true; };
  ann.place("beds:bed", {2, 0, 2});
  EXPECT_EQ(ann.wielded(), "beds:bed");
  ann.hold("dye:blue");
  ann.right_click({2, 0, 2});
  EXPECT_EQ(world.name_at({2, 0, 2}), "beds:bed_blue");
  EXPECT_EQ(ann.wielded(), "dye:blue");
}

TEST_F(BedPlacementTest, RecipesAliasesAndPiles) {
  constexpr char plank[] = "default:wood";
  // Mixed wool gives the plain bed, while three blue ones give the blue bed by the recipe in
  // load_bed_mods.
  EXPECT_EQ(ann.craft({"wool:red", "wool:blue", "wool:red", plank, plank, plank}), "beds:bed");
  EXPECT_EQ(ann.craft({"wool:blue", "wool:blue", "wool:blue", plank, plank, plank}), "beds:bed_blue");
  EXPECT_EQ(world.pile("beds:bed_bottom").pile_item_name(), "beds:bed");
  EXPECT_EQ(world.game().items.find_item("beds:bed")->max_pile_size, 1);
  EXPECT_EQ(world.game().crafts.evaluate_recipe(CraftMethod::burnable, world.pile("beds:bed_blue")).seconds, 12);
}

}  // namespace
}  // namespace terravox
