/*
 * Checks the placement operations that other mods call for wings, ceilings, beds and banisters.
 * Wings and banisters are reached as a player reaches them, through handle_place of a registered
 * node; the ceiling and bed operations are called directly with a pile and a player. They look at
 * neighbouring cells and at the placer's sneak key to choose a node, so each test first builds the
 * neighbourhood and then reads names, facings, chat lines and reports. The content consists of
 * bare nodes whose names the operations look for or put down.
 */
#include "builtin/game/handlers.hpp"
#include "mods/building/casaline_common/two_cell_placement.hpp"
#include "platform/players/player_handle.hpp"
#include "tests/mods/building/casaline_common/decor_test.hpp"

namespace terravox {
namespace {

// The lower half comes first, then the half that goes into the cell above it.
constexpr WingPair left_wing{"casaline:wing_a", "casaline:wing_a_top"};
constexpr WingPair right_wing{"casaline:wing_b", "casaline:wing_b_top"};

void define_content(const CasalineCommon& casaline) {
  for (const char* name : {"wing_a", "wing_a_top", "wing_b", "wing_b_top", "bed_regular", "bed_kingsize",
                           "bed_extended", "banister_oak_diagonal_left", "banister_oak_diagonal_right"}) {
    casaline.register_node(name, {});
  }
  casaline.register_node(
      "banister_oak_horizontal",
      {.node = {.item = {.handle_place = [&casaline](Game&, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
                  return casaline.place_banister(pile, placer, aim);
                }}}});
  casaline.register_node(
      "wing",
      {.node = {.item = {.handle_place = [](Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
                  return stack_wing(game, pile, placer, aim, left_wing, right_wing);
                }}}});
}

/// The operations that the package offers to content of other mods.
class PublishedPlacementTest : public DecorTest {
 protected:
  PublishedPlacementTest() : DecorTest(define_content) {}

  const CasalineCommon& casaline = world.mod<CasalineCommon>();
};

TEST_F(PublishedPlacementTest, ASecondWingBesideTheFirstOrASneakingPlacerGetsTheRightWing) {
  // The first wing has no neighbour and becomes the left one. The second finds it at x 2 and
  // becomes the right one; the third stands alone at x -1 and is a right one through the sneak
  // key.
  ann.place("casaline:wing", {2, 0, 2});
  ann.place("casaline:wing", {3, 0, 2});
  ann.client().hold_keys({.sneak = true});
  ann.place("casaline:wing", {-1, 0, 2});
  EXPECT_EQ(world.name_at({2, 0, 2}), "casaline:wing_a");
  EXPECT_EQ(world.name_at({2, 1, 2}), "casaline:wing_a_top");
  EXPECT_EQ(world.name_at({3, 0, 2}), "casaline:wing_b");
  EXPECT_EQ(world.name_at({3, 1, 2}), "casaline:wing_b_top");
  EXPECT_EQ(world.name_at({-1, 0, 2}), "casaline:wing_b");
}

TEST_F(PublishedPlacementTest, FindsWhetherAPlacementHangsUnderACeiling) {
  ItemPile pile = world.pile("default:torch");
  world.put({2, 2, 2}, "default:stone");
  // Here the node pointed at lies below the cell to fill. In the next call it is the stone above
  // that cell, which makes it a ceiling.
  const auto on_floor = find_ceiling(world.game(), pile, ann.handle(), AimTarget::at_node({2, -1, 2}, {2, 0, 2}));
  const auto under_ceiling = find_ceiling(world.game(), pile, ann.handle(), AimTarget::at_node({2, 2, 2}, {2, 1, 2}));
  ASSERT_TRUE(on_floor && under_ceiling);
  EXPECT_FALSE(on_floor->is_ceiling);
  EXPECT_EQ(on_floor->pos, (NodePos{2, 0, 2}));
  EXPECT_TRUE(under_ceiling->is_ceiling);

  int reports = 0;
  world.game().handlers.add_protection_violation_handler([&reports](NodePos, std::string_view) { ++reports; });
  // The cell to fill is protected, the stone above it is not. The result is then empty and the
  // violation is reported once.
  protect_from_everyone(NodeArea::around({2, 1, 2}, 0));
  EXPECT_FALSE(find_ceiling(world.game(), pile, ann.handle(), AimTarget::at_node({2, 2, 2}, {2, 1, 2})));
  EXPECT_EQ(reports, 1);
}

TEST_F(PublishedPlacementTest, ABedTakesItsHeadboardSpaceAndJoinsOrStacksWithOthers) {
  constexpr int along_minus_z = 2;
  const NodePos bed{2, 0, 2};
  ItemPile pile = world.pile("casaline:bed_regular 5");

  world.put(bed, "casaline:bed_regular", along_minus_z);
  // With a facing of 2 the head points along -z, so the headboard needs the cell at z 1. The bed
  // is already on the map when bed_expansion is called, and the call takes it away again and
  // returns true.
  world.put(bed + NodePos{0, 0, -1}, "default:stone");
  EXPECT_TRUE(casaline.bed_expansion(bed, ann.handle(), pile, false));
  EXPECT_EQ(world.name_at(bed), "air");
  EXPECT_THAT(ann.chat(), ElementsAre("Not enough room - the space for the headboard is occupied!"));

  world.put(bed + NodePos{0, 0, -1}, "air");
  // The bed has to be put back first, since the refused call removed it. Its neighbour at x 3
  // faces the same way, so the two become one wide bed in the neighbour's cell and this cell is
  // emptied.
  world.put(bed, "casaline:bed_regular", along_minus_z);
  world.put(bed + NodePos{1, 0, 0}, "casaline:bed_regular", along_minus_z);
  EXPECT_FALSE(casaline.bed_expansion(bed, ann.handle(), pile, false));
  EXPECT_EQ(world.name_at(bed), "air");
  EXPECT_EQ(world.name_at(bed + NodePos{1, 0, 0}), "casaline:bed_kingsize");

  const NodePos bunk{-2, 0, 2};
  world.put(bunk, "casaline:bed_regular", along_minus_z);
  // The last argument asks for a bunk: the lower bed turns into the extended type and another is
  // set on top. Over all three calls one bed leaves the pile, from 5 to 4.
  EXPECT_FALSE(casaline.bed_expansion(bunk, ann.handle(), pile, true));
  EXPECT_EQ(world.name_at(bunk), "casaline:bed_extended");
  EXPECT_EQ(world.name_at(bunk.above()), "casaline:bed_regular");
  EXPECT_EQ(pile.pile_count(), 4);

  // Takes the position of the upper bed and turns the lower one back to the regular type with its
  // facing kept.
  casaline.unextend_bed(bunk.above());
  EXPECT_EQ(world.name_at(bunk), "casaline:bed_regular");
  EXPECT_EQ(param2_at(bunk), along_minus_z);
}

TEST_F(PublishedPlacementTest, ABanisterFollowsTheDiagonalBesideItOrTurnsWhereItMeetsAWall) {
  constexpr char banister[] = "casaline:banister_oak_horizontal";
  // The facing of 3 differs from that of a placer looking along +z, so finding 3 on the new
  // banister shows that it was copied from the diagonal.
  world.put({1, 0, 2}, "casaline:banister_oak_diagonal_left", 3);
  ann.place(banister, {2, 0, 2});
  EXPECT_EQ(world.name_at({2, 0, 2}), banister);
  EXPECT_EQ(param2_at({2, 0, 2}), 3);
  EXPECT_EQ(ann.wielded(), "");

  // Seen from the banister's cell the stone is at offset (1, 1, 1): ahead, one up and to the
  // right.
  world.put({-1, 1, 3}, "default:stone");
  ann.place(banister, {-2, 0, 2});
  EXPECT_EQ(world.name_at({-2, 0, 2}), "casaline:banister_oak_diagonal_right");
  // Now the stone is on the other side, at offset (-1, 1, 1), and with the sneak key held the
  // result is the right diagonal again.
  world.put({2, 1, 2}, "default:stone");
  ann.client().hold_keys({.sneak = true});
  ann.place(banister, {3, 0, 1});
  EXPECT_EQ(world.name_at({3, 0, 1}), "casaline:banister_oak_diagonal_right");

  // This stone is straight above the cell, which leaves a banister no room. It is the only chat
  // line of the test, so the placements before it were silent.
  world.put({0, 1, 3}, "default:stone");
  ann.place(banister, {0, 0, 3});
  EXPECT_EQ(world.name_at({0, 0, 3}), "air");
  EXPECT_THAT(ann.chat(), ElementsAre("Not enough room - the upper space is occupied!"));
}

}  // namespace
}  // namespace terravox
