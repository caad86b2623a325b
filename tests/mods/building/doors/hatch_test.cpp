/*
 * Covers trapdoors and gates, which share the door controls but stay simpler. Opening exchanges
 * the closed node for one whose name ends in _open, and the facing stays as it was. The tests
 * toggle them by click, by power and through the control object, then dig or blast them and check
 * that the closed item comes back. The fixture gives two players, so that owner and stranger can
 * be told apart.
 */
#include "tests/mods/building/doors/doors_test.hpp"

namespace terravox {
namespace {

using HatchTest = DoorsTest;

constexpr char wood[] = "default:wood";

TEST_F(HatchTest, ATrapdoorOpensKeepingItsFacingAndIsDugAsTheClosedItem) {
  EXPECT_EQ(ann.craft({wood, wood, wood, wood, wood, wood}), "doors:trapdoor 2");

  const NodePos trapdoor = ann.place("doors:trapdoor", {0, 0, 2});
  // Sets a facing that placing along +z would not give, so that a toggle which reset it would be
  // noticed.
  world.map().exchange_node(trapdoor, "doors:trapdoor", 3);
  bob.right_click(trapdoor);
  EXPECT_EQ(world.name_at(trapdoor), "doors:trapdoor_open");
  EXPECT_TRUE(doors().get(trapdoor)->state());
  EXPECT_TRUE(ann.heard("doors_door_open"));
  // Two more clicks close the trapdoor and open it again. It is therefore open for the checks
  // below, still at facing 3 after three toggles.
  bob.right_click(trapdoor);
  bob.right_click(trapdoor);
  EXPECT_EQ(param2_at(trapdoor), 3);

  const NodeTypeDef& open = *world.map().read_node(trapdoor).definition();
  EXPECT_EQ(open.item.group_ratings.rating("not_in_creative_inventory"), 1);
  ann.hold("default:axe_steel");
  ASSERT_TRUE(ann.dig(trapdoor));
  EXPECT_EQ(ann.count("doors:trapdoor"), 1);
  // The open form is hidden from the creative inventory and must not end up in a player's
  // inventory either.
  EXPECT_EQ(ann.count("doors:trapdoor_open"), 0);
}

TEST_F(HatchTest, AnOwnedTrapdoorAnswersOnlyItsOwnerButThePowerMovesIt) {
  const NodePos trapdoor = ann.place("doors:trapdoor_steel 2", {0, 0, 2});
  EXPECT_EQ(ann.wielded(), "doors:trapdoor_steel");
  EXPECT_EQ(world.meta(trapdoor, "hover_text"), "Steel Trapdoor\nOwned by ann");

  bob.right_click(trapdoor);
  EXPECT_EQ(world.name_at(trapdoor), "doors:trapdoor_steel");
  bob.hold("default:pick_steel");
  EXPECT_FALSE(bob.dig(trapdoor));
  // The owner check covers explosions too: the blast returns no drops.
  EXPECT_TRUE(world.map().read_node(trapdoor).definition()->handle_blast(game, trapdoor).empty());

  // The facing is read first because what counts is the change. Bob's turn is refused, while Ann's
  // adds 1 and wraps from 3 to 0.
  const int facing = param2_at(trapdoor);
  const AimTarget aim = AimTarget::at_node(trapdoor, trapdoor.above());
  bob.hold("screwdriver:screwdriver");
  bob.use(aim);
  EXPECT_EQ(param2_at(trapdoor), facing) << "the screwdriver asks the dig check";
  EXPECT_EQ(bob.wielded(), "screwdriver:screwdriver");
  ann.hold("screwdriver:screwdriver");
  ann.use(aim);
  EXPECT_EQ(param2_at(trapdoor), (facing + 1) % 4);
  ann.hold("");

  // Power opens the trapdoor although it has an owner, since there is no player to check. Ann's
  // toggle then closes it again.
  power(trapdoor, PowerState::on);
  EXPECT_EQ(world.name_at(trapdoor), "doors:trapdoor_steel_open");
  EXPECT_EQ(doors().trapdoor_toggle(trapdoor, std::nullopt, ann.handle()), std::nullopt) << "a toggle gives nothing";
  EXPECT_EQ(world.name_at(trapdoor), "doors:trapdoor_steel");

  bob.grant("creative");
  bob.place("doors:trapdoor_steel 2", {2, 0, 2});
  EXPECT_EQ(bob.wielded(), "doors:trapdoor_steel 2");
}

TEST_F(HatchTest, AnUnownedTrapdoorIsClearedByAnExplosionAsTheClosedItem) {
  const NodePos trapdoor{0, 0, 2};
  // Written directly and not placed, so no owner is stored and the blast may take it. The open
  // form is used to show that the drop is still the closed item.
  world.put(trapdoor, "doors:trapdoor_pine_wood_open");
  const std::vector<ItemPile> drops = world.map().read_node(trapdoor).definition()->handle_blast(game, trapdoor);
  ASSERT_EQ(drops.size(), 1U);
  EXPECT_EQ(drops[0].pile_to_text(), "doors:trapdoor_pine_wood");
  EXPECT_EQ(world.name_at(trapdoor), "air");
}

TEST_F(HatchTest, AGateSwingsForAnyoneAndItsOpenPassageIsFree) {
  constexpr char stick[] = "default:stick";
  EXPECT_EQ(ann.craft({stick, wood, stick, stick, wood, stick}), "doors:gate_wood");

  const NodePos gate = ann.place("doors:gate_wood", {0, 0, 2});
  const NodeTypeDef& closed = *world.map().read_node(gate).definition();
  // The collision box reaches to 1, half a cell above the top of the node at 0.5, so a closed gate
  // is higher than it looks.
  EXPECT_EQ(closed.collide_boxes->fixed_boxes.at(0).max.y, 0.5 + 0.5);
  EXPECT_EQ(closed.item.group_ratings.rating("fence"), 1);

  const std::optional<DoorControl> control = doors().get(gate);
  ASSERT_TRUE(control);
  // Opening a gate goes through a toggle that gives no value. A second call finds it open already
  // and answers false without toggling.
  EXPECT_EQ(control->open(bob.handle()), std::nullopt);
  EXPECT_EQ(control->open(bob.handle()), false);
  EXPECT_TRUE(ann.heard("doors_fencegate_open"));

  // The gate is another node type now, so its definition has to be read again. The closed one
  // still describes the old type.
  const NodeTypeDef& open = *world.map().read_node(gate).definition();
  EXPECT_FALSE(open.collide_boxes);
  // Without collision boxes the drawn shape decides what blocks the way. Each box has to end at
  // -0.375 or start at 0.375, which leaves a gap of 0.75.
  for (const Box& box : open.shape_boxes->fixed_boxes) {
    EXPECT_TRUE(box.max.x <= -0.375 || box.min.x >= 0.375) << "nothing stands between the posts";
  }
  ann.hold("default:axe_steel");
  ASSERT_TRUE(ann.dig(gate));
  EXPECT_EQ(ann.count("doors:gate_wood"), 1);
}

TEST_F(HatchTest, WoodenHatchesBurnButTheIceGateDoesNot) {
  EXPECT_EQ(burn_seconds("doors:trapdoor_birch_wood"), 7);
  EXPECT_EQ(burn_seconds("doors:trapdoor_gold"), 0);
  EXPECT_EQ(burn_seconds("doors:gate_cherry_blossom_wood"), 10);
  EXPECT_EQ(burn_seconds("doors:gate_ice"), 0);
  // The flammable rating and the fuel recipe are separate: the ice gate keeps its rating of 2 and
  // still gives 0 seconds as fuel.
  EXPECT_EQ(game.items.item_group_rating("doors:gate_ice", "flammable"), 2);
  EXPECT_EQ(game.items.make_node("doors:gate_wood_closed").name(), "doors:gate_wood");
}

}  // namespace
}  // namespace terravox
