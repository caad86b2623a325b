/*
 * Tests sofas and armchairs: placing, seating, dyeing, digging and crafting. A sofa is one node
 * whose second seat lies in a neighbouring cell that reads as air, and the node's param2 tells
 * which neighbour. Placing therefore has two cells to check, and the second sitter's position
 * follows from the turn.
 */
#include "tests/mods/building/furniture/furniture_test.hpp"

namespace terravox {
namespace {

constexpr char green_wool[] = "wool:green";
constexpr char plank[] = "default:wood";

class SofaTest : public FurnitureTest {
 protected:
  SofaTest() {
    // Grass fills the cell of the second seat, so the sofa has to be placed over a plant. The cell
    // reads air afterwards.
    world.put({1, 0, 2}, "default:grass");
    ann.place("3d_furniture:sofa_inv_green", sofa);
  }

  const NodePos sofa{0, 0, 2};
};

TEST_F(SofaTest, TwoSitOnASofaAndAThirdIsRefused) {
  EXPECT_EQ(ann.craft({green_wool, "", green_wool, green_wool, plank, green_wool, green_wool, plank, green_wool}),
            "3d_furniture:sofa_inv_green");
  EXPECT_EQ(world.name_at(sofa), "3d_furniture:sofa_green");
  // With param2 0 the second seat is at +x: the sofa at (0, 0, 2) also takes (1, 0, 2), where Bob
  // will sit.
  EXPECT_EQ(world.map().read_node(sofa).param2, 0);
  EXPECT_EQ(world.name_at({1, 0, 2}), "air");
  EXPECT_EQ(ann.count("3d_furniture:sofa_inv_green"), 1) << "the crafted one is left";

  ann.right_click(sofa);
  bob.right_click(sofa);
  cy.right_click(sofa);
  EXPECT_EQ(where(ann), (Vec3{0, -0.1, 2}));
  EXPECT_EQ(where(bob), (Vec3{1, -0.1, 2}));
  EXPECT_FALSE(seated(cy));
  world.run_for(0.2s);
  EXPECT_EQ(bodies().get_animation(bob.handle()).animation, "sit");

  ann.hold("");
  EXPECT_TRUE(cy.dig(sofa).refusal) << "somebody sits on it";
  ann.punch(sofa);
  EXPECT_FALSE(seated(ann));
  // Getting up has to give back normal movement, with all three factors at 1.
  EXPECT_EQ(ann.handle().player_movement_factors(), (MovementFactors{1, 1, 1}));
}

TEST_F(SofaTest, DyeRecoloursItAndTheDugSofaIsOneItemOfTheNewColour) {
  ann.hold("dye:blue 2");
  // One of the two dyes is spent, and the same click must not seat her as well.
  ann.right_click(sofa);
  EXPECT_EQ(world.name_at(sofa), "3d_furniture:sofa_blue");
  EXPECT_EQ(ann.wielded(), "dye:blue");
  EXPECT_FALSE(seated(ann));

  ann.hold("");
  EXPECT_EQ(ann.dig(sofa).refusal, std::nullopt);
  EXPECT_THAT(world.dropped_items(), ElementsAre("3d_furniture:sofa_inv_blue"));
  EXPECT_EQ(world.name_at({1, 0, 2}), "air");
}

TEST_F(SofaTest, ASofaNeedsBothCellsFreeAndUnprotected) {
  // Facing the other way gives param2 2, which puts the second seat at -x. For a sofa at (0, 0, 3)
  // that is (-1, 0, 3), where the stone stands.
  ann.client().face(std::numbers::pi, 0);
  world.put({-1, 0, 3}, "default:stone");
  ann.place("3d_furniture:sofa_inv_green", {0, 0, 3});
  EXPECT_EQ(world.name_at({0, 0, 3}), "air");
  EXPECT_EQ(ann.wielded(), "3d_furniture:sofa_inv_green");

  // The sofa's own cell is unprotected here, so the refusal shows that the neighbour is checked as
  // well.
  protect_from_everyone(NodeArea::around({-1, 0, -2}, 0));
  ann.place("3d_furniture:sofa_inv_green", {0, 0, -2});
  EXPECT_EQ(world.name_at({0, 0, -2}), "air");
  // The second seat now falls on (2, 0, -2), outside the protected cell, so the sofa is placed and
  // the hand is left empty.
  ann.place("3d_furniture:sofa_inv_green", {3, 0, -2});
  EXPECT_EQ(world.map().read_node({3, 0, -2}).param2, 2);
  EXPECT_EQ(ann.wielded(), "");
}

TEST_F(SofaTest, ATurnedSofaStillFindsItsSecondSeat) {
  // 7 leaves 3 when divided by 4, and turn 3 puts the second seat at +z, so Bob lands at z = 3.
  world.map().exchange_node(sofa, "3d_furniture:sofa_green", 7);
  ann.right_click(sofa);
  bob.right_click(sofa);
  EXPECT_EQ(where(bob), (Vec3{0, -0.1, 3})) << "7 turns as 3 does";
  ann.hold("");
  EXPECT_TRUE(cy.dig(sofa).refusal);
}

TEST_F(FurnitureTest, AnArmchairSeatsOneAndANeighbourOnItsRightBlocksItsDig) {
  const NodePos armchair = ann.place("3d_furniture:chair_red", {0, 0, 2});
  ann.right_click(armchair);
  bob.right_click(armchair);
  EXPECT_TRUE(seated(ann));
  EXPECT_FALSE(seated(bob));

  ann.punch(armchair);
  ann.go({-3, 0, 0});
  // Hovering at the height of the seat, as if he stood on something low.
  bob.handle().player_set_movement_factors({.gravity = 0});
  // Bob is in the cell at +x of the armchair without sitting in it. That is enough to refuse Cy's
  // dig until he moves away.
  bob.client().go_to({1, 0, 2});
  cy.hold("");
  EXPECT_TRUE(cy.dig(armchair).refusal);
  bob.go({3, 0, 0});
  EXPECT_EQ(cy.dig(armchair).refusal, std::nullopt);
  EXPECT_THAT(world.dropped_items(), ElementsAre("3d_furniture:chair_red"));
}

TEST_F(FurnitureTest, RecipesPreferTheirOwnColourOverThePlainFallback) {
  constexpr char blue[] = "wool:blue";
  EXPECT_EQ(ann.craft({blue, "", blue, blue, plank, blue, blue, plank, blue}), "3d_furniture:sofa_inv_blue");
  EXPECT_EQ(ann.craft({"", "", "", blue, "", blue, blue, plank, blue}), "3d_furniture:chair_blue");
  // One green piece among the blue breaks the blue recipe, and the mix falls back to the plain
  // sofa, which is the red one.
  EXPECT_EQ(ann.craft({blue, "", green_wool, blue, plank, blue, blue, plank, blue}), "3d_furniture:sofa_inv_red");
  EXPECT_EQ(world.game().items.find_item("3d_furniture:sofa_inv_blue")->item_title, "Blue Sofa");
  EXPECT_EQ(world.game().items.find_item("3d_furniture:chair_red")->item_title, "Armchair");
}

}  // namespace
}  // namespace terravox
