/*
 * Checks how voltics wires choose their shape, carry power and keep both through placing, digging
 * and moving. Ann places wires through the fixture, which fires the place hooks, while stones and
 * sources are put straight into the map. The tests then read the resulting node names, because a
 * name holds the whole state of a wire: eight shape digits and on or off. Digits one to four stand
 * for +x, +z, -x and -z, and digits five to eight for a climb on the same sides. Placing shows at
 * once in these tests, while digging is followed by settle() before the names are read.
 */
#include "tests/mods/mechanisms/voltics_wires/wires_test.hpp"

#include "mods/protocols/circuit_roles.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of the rules, so the ElementsAre check below fixes their order as well as their
// content.
std::vector<NodePos> offsets_of(const FlatRules& rules) {
  std::vector<NodePos> offsets;
  for (const CircuitRule& rule : rules) offsets.push_back(rule.offset);
  return offsets;
}

// The lower wire of a step sets both the side digit and the climb digit, as in 10001000. The upper
// one sets just the side digit, 00100000, though its neighbour lies one node lower.
TEST_F(WiresTest, WiresTakeTheShapeOfTheirNeighbours) {
  struct Scene {
    std::string_view what;
    std::vector<NodePos> wires;
    std::vector<std::string_view> shapes;
    std::vector<NodePos> stones = {};
  };
  // Each scene stands on the floor at its own place.
  const Scene scenes[] = {
      {"a lone wire", {{0, 0, 0}}, {"00000000"}},
      {"two in a row", {{0, 0, 0}, {1, 0, 0}}, {"10000000", "00100000"}},
      {"a step up", {{0, 0, 0}, {1, 1, 0}}, {"10001000", "00100000"}, {{1, 0, 0}}},
      {"a corner", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {"11000000", "00100000", "00010000"}},
      {"one straight above another", {{0, 0, 0}, {0, 1, 0}}, {"00000000", "00000000"}},
  };
  int x = 0;
  for (const Scene& scene : scenes) {
    // Origins run 5, 10, 15 and so on. A scene is at most two nodes wide, so wires of different
    // scenes never become neighbours.
    const NodePos origin{x += 5, 0, 0};
    for (const NodePos stone : scene.stones) world.put(origin + stone, "default:stone");
    for (const NodePos wire : scene.wires) place(blank_wire, origin + wire);
    // Read back after the whole scene stands, since a later wire reshapes the earlier ones.
    for (std::size_t index = 0; index < scene.wires.size(); ++index) {
      EXPECT_EQ(world.name_at(origin + scene.wires[index]), fmt::format("voltics:wire_{}_off", scene.shapes[index]))
          << scene.what << ", wire " << index;
    }
  }
}

TEST_F(WiresTest, TheShapeFixesTheRulesAndTheBoxes) {
  const auto definition = [&](std::string_view id) {
    return game.items.find_node(fmt::format("voltics:wire_{}_off", id));
  };
  // One connected side yields three offsets: level, one down and one up.
  EXPECT_THAT(offsets_of(*std::get_if<FlatRules>(&voltics(definition("10001000")->item)->conductor->rules)),
              ElementsAre(NodePos{1, 0, 0}, NodePos{1, -1, 0}, NodePos{1, 1, 0}));
  EXPECT_THAT(*std::get_if<FlatRules>(&voltics(definition("00000000")->item)->conductor->rules), IsEmpty());

  // Two opposite arms need three boxes, two arms at a corner four, and each climb adds one more: 4
  // + 2 = 6 for 11001100.
  const struct {
    std::string_view id;
    std::size_t boxes;
  } shapes[] = {{"00000000", 1}, {"10100000", 3}, {"11000000", 4}, {"11001100", 6}};
  for (const auto& [id, boxes] : shapes) EXPECT_EQ(definition(id)->shape_boxes->fixed_boxes.size(), boxes) << id;
  EXPECT_DOUBLE_EQ(definition("10001000")->shape_boxes->fixed_boxes.back().max.y, 0.5624);

  int registered = 0;
  int in_creative_inventory = 0;
  for (const NodeTypeDef* node : game.items.node_registry()) {
    if (!node->item.registered_name.starts_with("voltics:wire_")) continue;
    ++registered;
    if (node->item.group_ratings.rating("not_in_creative_inventory") == 0) ++in_creative_inventory;
  }
  // Each of the four sides is empty, level, or level with a climb, which gives 3^4 = 81 shapes,
  // each with an off and an on node: 162.
  EXPECT_EQ(registered, 162);
  EXPECT_EQ(in_creative_inventory, 1);
  EXPECT_EQ(definition("10000000")->item.group_ratings.rating("voltic_conductor_craftable"), 1);
}

TEST_F(WiresTest, ADeviceReshapesTheWiresThatItsRulesReach) {
  place(blank_wire, {0, 0, 0});
  place("parts:lamp_off", {1, 0, 0});
  EXPECT_EQ(world.name_at({0, 0, 0}), "voltics:wire_10000000_off");

  // The test lamp cannot be dug by hand, so it goes as a piston takes it.
  const Node lamp = world.map().read_node({1, 0, 0});
  // The lamp is read before this line, because the hook must be told what stood here and the map
  // no longer knows it afterwards.
  world.map().clear_node({1, 0, 0});
  circuit().services.on_dignode({1, 0, 0}, lamp);
  settle();
  EXPECT_EQ(world.name_at({0, 0, 0}), blank_wire);
}

TEST_F(WiresTest, PowerRunsAlongPlacedWiresAndAReshapeKeepsIt) {
  world.put({0, 0, 0}, "parts:source_on");
  place(blank_wire, {1, 0, 0});
  EXPECT_EQ(world.name_at({1, 0, 0}), "voltics:wire_00100000_on") << "placed beside a source, it is fed at once";
  // The first wire changes from 00100000 to 10100000 in this placement and must stay on while its
  // node is swapped.
  place(blank_wire, {2, 0, 0});
  EXPECT_EQ(world.name_at({1, 0, 0}), "voltics:wire_10100000_on");
  EXPECT_EQ(world.name_at({2, 0, 0}), "voltics:wire_00100000_on");

  place("parts:lamp_off", {3, 0, 0});
  settle();
  EXPECT_EQ(world.name_at({3, 0, 0}), "parts:lamp_on");
  EXPECT_EQ(world.name_at({2, 0, 0}), "voltics:wire_10100000_on");

  // Cuts the line next to the source. The second wire loses its -x arm but keeps the +x one, as
  // the lamp still counts as a neighbour.
  dig({1, 0, 0});
  settle();
  EXPECT_EQ(world.name_at({2, 0, 0}), "voltics:wire_10000000_off");
  EXPECT_EQ(world.name_at({3, 0, 0}), "parts:lamp_off");
}

TEST_F(WiresTest, PowerClimbsOntoANodeBesideTheWireAndComesDownAgain) {
  world.put({0, 0, 0}, "parts:source_on");
  // The line runs over this stone: up from x = 1 to the wire on top, and down to x = 3. The wire
  // on top reaches both neighbours with plain side digits, 10100000.
  world.put({2, 0, 0}, "default:stone");
  place(blank_wire, {1, 0, 0});
  place(blank_wire, {2, 1, 0});
  place(blank_wire, {3, 0, 0});
  EXPECT_EQ(world.name_at({1, 0, 0}), "voltics:wire_10101000_on");
  EXPECT_EQ(world.name_at({2, 1, 0}), "voltics:wire_10100000_on");
  EXPECT_EQ(world.name_at({3, 0, 0}), "voltics:wire_00100010_on");
}

TEST_F(WiresTest, DiggingTheMiddleOfALineLeavesTwoLoneWiresAndDropsABlankOne) {
  for (int x = 0; x < 3; ++x) place(blank_wire, {x, 0, 0});
  ASSERT_EQ(world.name_at({1, 0, 0}), "voltics:wire_10100000_off");
  // Counted after the three placements, so the difference below comes from the dig alone.
  const int held = ann.count(blank_wire);

  dig({1, 0, 0});
  settle();
  EXPECT_EQ(world.name_at({0, 0, 0}), blank_wire);
  EXPECT_EQ(world.name_at({2, 0, 0}), blank_wire);
  EXPECT_EQ(ann.count(blank_wire), held + 1);
  // Called on the definition of a powered crossing, whatever shape stands at the position: the
  // blast still yields one blank, unpowered wire and clears the node.
  EXPECT_THAT(game.items.find_node("voltics:wire_11110000_on")->handle_blast(game, {0, 0, 0}),
              ElementsAre(world.pile(blank_wire)));
  EXPECT_EQ(world.name_at({0, 0, 0}), "air");
}

TEST_F(WiresTest, APoweredWireMovedWhereNothingFeedsItGoesOffInItsNewShape) {
  place(blank_wire, {1, 0, 0});
  // As a piston leaves it: the powered lone wire, then the place hook.
  world.put({2, 0, 0}, "voltics:wire_00000000_on");
  // The put wire claims to be on and alone, and both claims are stale beside an unpowered
  // neighbour. The hook has to correct shape and power together.
  circuit().services.on_placenode({2, 0, 0}, world.map().read_node({2, 0, 0}));
  EXPECT_EQ(world.name_at({2, 0, 0}), "voltics:wire_00100000_off");
  EXPECT_EQ(world.name_at({1, 0, 0}), "voltics:wire_10000000_off");
}

TEST_F(WiresTest, TheScrewdriverLeavesAWireAsItIs) {
  place(blank_wire, {0, 0, 0});
  place(blank_wire, {1, 0, 0});
  ann.hold("screwdriver:screwdriver");
  ann.use(AimTarget::at_node({0, 0, 0}, {0, 1, 0}));
  EXPECT_EQ(world.name_at({0, 0, 0}), "voltics:wire_10000000_off");
  // No wear means that the refused turn costs the tool nothing.
  EXPECT_EQ(ann.handle().player_wielded_pile().pile_wear(), 0);
}

TEST_F(WiresTest, BluestoneOreSmeltsIntoEightBlankWires) {
  const CraftResult result =
      game.crafts.evaluate_recipe(CraftMethod::smelting, world.pile("default:stone_with_bluestone"));
  EXPECT_EQ(result.item.pile_to_text(), "voltics:wire_00000000_off 8");
}

}  // namespace
}  // namespace terravox
