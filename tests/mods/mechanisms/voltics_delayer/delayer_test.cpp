/*
 * Tests the delayer inside a small circuit and on its own: how long it holds back a signal, which
 * way it sends, how a click changes its delay, and what it drops and is made of. The fixture of
 * the wire tests supplies the world, the player and the placing. The circuit lies in a row along
 * x, so a signal passes source, wire, delayer, output wire and lamp in that order.
 */
#include "builtin/game/operations.hpp"
#include "mods/mechanisms/voltics_delayer/voltics_delayer.hpp"
#include "mods/protocols/circuit_roles.hpp"
#include "tests/mods/mechanisms/voltics_wires/wires_test.hpp"

namespace terravox {
namespace {

using DelayerTest = WiresTest;

constexpr NodePos source{-2, 0, 0};
constexpr NodePos delayer{0, 0, 0};
constexpr NodePos output_wire{1, 0, 0};
constexpr NodePos lamp{2, 0, 0};

TEST_F(DelayerTest, PassesEachChangeFromItsInputToItsOutputAfterItsDelay) {
  world.put(source, "parts:source_off");
  place(blank_wire, {-1, 0, 0});
  // Ann looks along +z as she places it.
  place(delayer_name(PowerState::off, 1), delayer);
  place(blank_wire, output_wire);
  place("parts:lamp_off", lamp);
  // Each click goes one delay further, so three clicks take the delayer from 1 to 4.
  for (int click = 0; click < 3; ++click) ann.right_click(delayer);
  ASSERT_EQ(world.name_at(delayer), "voltics_delayer:delayer_off_4");
  EXPECT_EQ(world.name_at(output_wire), "voltics:wire_10100000_off") << "the delayer's output end joins the wire";

  for (const PowerState state : {PowerState::on, PowerState::off}) {
    world.put(source, state == PowerState::on ? "parts:source_on" : "parts:source_off");
    state == PowerState::on ? circuit().propagation.receptor_on(source) : circuit().propagation.receptor_off(source);
    // After 0.6 seconds the delayer itself has switched but its output wire still shows the
    // previous state. The further 1.2 seconds cover the rest of the delay and the lamp's own
    // reaction.
    world.run_for(0.6s);
    EXPECT_EQ(world.name_at(delayer), delayer_name(state, 4));
    EXPECT_EQ(world.name_at(output_wire),
              state == PowerState::on ? "voltics:wire_10100000_off" : "voltics:wire_10100000_on")
        << "the output waits a second";
    world.run_for(1.2s);
    EXPECT_EQ(world.name_at(lamp), state == PowerState::on ? "parts:lamp_on" : "parts:lamp_off");
  }
}

TEST_F(DelayerTest, SendsAlongItsFacingAboutTheVerticalAlone) {
  const struct {
    int param2;
    // Only the remainder by 4 counts: 5 sends like 1, and 22 like 2. The input always lies
    // opposite, so for param2 1 the output is {0,0,-1} and the input {0,0,1}.
    NodePos output;
  } facings[] = {{0, {1, 0, 0}}, {1, {0, 0, -1}}, {2, {-1, 0, 0}}, {3, {0, 0, 1}}, {5, {0, 0, -1}}, {22, {-1, 0, 0}}};
  for (const auto& [param2, output] : facings) {
    const Node node = game.items.make_node(delayer_name(PowerState::off, 2), param2);
    EXPECT_EQ(receptor_get_rules(node).flat()->at(0).offset, output) << param2;
    EXPECT_EQ(effector_get_rules(node).flat()->at(0).offset, NodePos{} - output) << param2;
  }
}

TEST_F(DelayerTest, ARightClickMovesToTheNextDelayOutsideAnotherPlayersArea) {
  // The off delayer is at the last delay and wraps round to 1, the lit one goes from 2 to 3 and
  // stays lit. The param2 of 3 must survive, or the delayer would turn.
  world.put({0, 0, 0}, delayer_name(PowerState::off, 4), 3);
  world.put({0, 0, 2}, delayer_name(PowerState::on, 2));
  ann.right_click({0, 0, 0});
  ann.right_click({0, 0, 2});
  EXPECT_EQ(world.name_at({0, 0, 0}), "voltics_delayer:delayer_off_1");
  EXPECT_EQ(world.map().read_node({0, 0, 0}).param2, 3);
  EXPECT_EQ(world.name_at({0, 0, 2}), "voltics_delayer:delayer_on_3");

  // Protects every position against everyone but "bob", so Ann's click must leave the delay at 1.
  game.operations.position_protected = [](NodePos, std::string_view name) { return name != "bob"; };
  ann.right_click({0, 0, 0});
  EXPECT_EQ(world.name_at({0, 0, 0}), "voltics_delayer:delayer_off_1");
}

TEST_F(DelayerTest, EveryDelayerDropsTheFirstUnpoweredOneThatTorchesOverCobbleMake) {
  place(delayer_name(PowerState::off, 3), {0, 0, 0});
  dig({0, 0, 0});
  EXPECT_EQ(ann.count("voltics_delayer:delayer_off_1"), 1);
  EXPECT_EQ(ann.count("voltics_delayer:delayer_off_3"), 0);

  constexpr char torch[] = "bluestone_torch:torch";
  constexpr char cobble[] = "default:cobble";
  // The nine entries fill the grid row by row: two torches with a gap between them, three cobble
  // below, and an empty last row.
  EXPECT_EQ(ann.craft({torch, "", torch, cobble, cobble, cobble, "", "", ""}), "voltics_delayer:delayer_off_1");
}

}  // namespace
}  // namespace terravox
