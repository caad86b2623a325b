/*
 * Checks what happens to circuit nodes when a player places or digs them, and what the helpers for
 * twin nodes and for moving nodes do. A test sets up neighbours directly in the map, lets the
 * player act, and then reads either the map or the names of the queued actions. What has to happen
 * at once is checked before the test runs any step, and what goes through the queue after some
 * steps. The hook from load_mods writes into a list of the fixture, which shows when it ran and
 * which node it was given.
 */
#include "mods/mechanisms/voltic/circuit_services.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/mechanisms/voltic/action_values.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "platform/map/map.hpp"
#include "tests/mods/mechanisms/voltic/circuit_parts.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A glowing twin pair, and a hook "wire" that notes what it sees and bends an on wire placed at (9,0,9).
void load_mods(ModLoader& mods, std::vector<std::string>& hooked) {
  load_fixture_mod(mods);
  mods.load<CircuitParts>("parts");
  auto& circuit = mods.load<Voltic>("voltics");
  // Comes after "voltics", whose services it uses. The hook keeps references to the game and to
  // the list, so both must live as long as the mods do.
  mods.load("glow", [&circuit, &hooked](Game& game) {
    const auto light = [](int level) { return [level](NodeTypeDef& node) { node.light_emission = level; }; };
    // The first edit applies to the off twin and the second to the on twin, so parts:glow_off gets
    // light 0 and parts:glow_on gets 9, while the title is common to both.
    circuit.services.register_node(":parts:glow", {.item = {.item_title = "Glow"}}, light(0), light(9));
    game.items.define_node(
        ":parts:bent_on",
        {.item = {.extensions = Extensions::of(
                      CircuitSpec{.conductor = Conductor{.state = PowerState::on, .offstate = "parts:bent_off"}})}});
    circuit.services.register_autoconnect_hook("wire", [&game, &hooked](NodePos pos, Node node) {
      // Noted before the exchange, so the list holds parts:wire_on even for the wire that is bent
      // here.
      hooked.push_back(node.name());
      if (pos == NodePos{9, 0, 9} && node.is("parts:wire_on")) game.map.exchange_node(pos, "parts:bent_on");
    });
  });
}

class CircuitServicesTest : public testing::Test {
 protected:
  Voltic& circuit() { return world.mod<Voltic>(); }
  std::vector<std::string> queued() {
    std::vector<std::string> funcs;
    for (const CircuitAction& action : circuit().queue.actions()) funcs.push_back(action.func);
    return funcs;
  }
  void place(std::string_view name, NodePos pos) {
    // The player stands two nodes away towards -z: for {2,0,0} she goes to {2,0,-2}, which keeps
    // her out of the node that she places.
    ann.go(pos + NodePos{0, 0, -2});
    ann.give(name);
    ann.place(name, pos);
  }
  void dig(NodePos pos) {
    ann.go(pos + NodePos{0, 0, -2});
    ann.dig(pos);
  }

  // Must stay above world: building the world loads the mods, which take a reference to this list,
  // and the list then also outlives them.
  std::vector<std::string> hooked;
  // A resume time of 0 spares the tests the wait after start-up in which queued actions stand
  // still.
  TestWorld world{
      {.mods = [this](ModLoader& mods) { load_mods(mods, hooked); }, .settings = {{"voltic.resumetime", "0"}}}};
  TestPlayer& ann = world.join("ann");
};

TEST_F(CircuitServicesTest, AnUnpoweredOnWireGoesOffInTheShapeTheHooksGaveIt) {
  place("parts:wire_on", {2, 0, 0});
  EXPECT_EQ(world.name_at({2, 0, 0}), "parts:wire_off");

  // The hook turns this wire into parts:bent_on during the placing. It ends as parts:bent_off, so
  // the switch off must start from the node that the hook left, not from the one that was placed.
  place("parts:wire_on", {9, 0, 9});
  EXPECT_EQ(world.name_at({9, 0, 9}), "parts:bent_off");
  EXPECT_THAT(hooked, ElementsAre("parts:wire_on", "parts:wire_on"));
}

TEST_F(CircuitServicesTest, AWireBesideAPoweredOneSwitchesItsSectionOnAtOnce) {
  world.put({0, 0, 0}, "parts:source_on");
  world.put({1, 0, 0}, "parts:wire_on");
  world.put({3, 0, 0}, "parts:wire_off");
  world.put({4, 0, 0}, "parts:wire_off");
  // The gap at x=2 joins the powered wire at x=1 to the dark ones at x=3 and 4. Checking x=4 as
  // well shows that the signal travels on past the new wire.
  place("parts:wire_off", {2, 0, 0});
  EXPECT_EQ(world.name_at({2, 0, 0}), "parts:wire_on");
  EXPECT_EQ(world.name_at({4, 0, 0}), "parts:wire_on");
}

TEST_F(CircuitServicesTest, APlacedDeviceHearsWhetherItIsPowered) {
  place("parts:lamp_off", {5, 0, 5});
  // Actions are queued even with no power nearby, but the lamp stays unlit, since its off form has
  // no handler for that edge.
  EXPECT_THAT(queued(), SizeIs(24));
  world.run_for(0.5s);
  EXPECT_EQ(world.name_at({5, 0, 5}), "parts:lamp_off");

  world.put({0, 0, 0}, "parts:wire_on");
  place("parts:lamp_off", {1, 0, 0});
  EXPECT_THAT(queued(), Contains("activate"));
  world.run_for(0.5s);
  EXPECT_EQ(world.name_at({1, 0, 0}), "parts:lamp_on");
}

TEST_F(CircuitServicesTest, DiggingSwitchesOffAPoweredWireBeforeTheHooksRun) {
  world.put({3, 0, 3}, "parts:wire_on");
  dig({3, 0, 3});
  // The order matters: the wires behind the dug one are switched off first, and the hooks reshape
  // what is left afterwards.
  EXPECT_THAT(queued(), ElementsAre("receptor_off", "autoconnect_hook_wire"));
  EXPECT_EQ(rules_from_value(circuit().queue.actions()[0].params.at(0)), RuleList(default_rules()));

  // An off wire has nothing to switch off, but its digging still reaches the hook. Two steps empty
  // the queue, and the hook was given the name of each dug node.
  world.put({4, 0, 4}, "parts:wire_off");
  dig({4, 0, 4});
  world.step(2);
  EXPECT_THAT(hooked, ElementsAre("parts:wire_on", "parts:wire_off"));
  EXPECT_THAT(queued(), IsEmpty());
}

TEST_F(CircuitServicesTest, TwinsShareTheirDefinitionAndFlipKeepingTheSecondByte) {
  const NodeTypeDef* on = world.game().items.find_node("parts:glow_on");
  const NodeTypeDef* off = world.game().items.find_node("parts:glow_off");
  ASSERT_TRUE(on && off);
  EXPECT_EQ(on->light_emission, 9);
  EXPECT_EQ(off->light_emission, 0);
  EXPECT_EQ(std::get<std::string>(on->dig_yield), "parts:glow_off");

  // The 3 is an arbitrary param2 that must survive the flip, so that a turned node keeps its
  // direction.
  world.put({1, 0, 1}, "parts:glow_off", 3);
  EXPECT_EQ(flipstate(world.game(), {1, 0, 1}, world.map().read_node({1, 0, 1})), PowerState::on);
  EXPECT_EQ(world.name_at({1, 0, 1}), "parts:glow_on");
  EXPECT_EQ(world.map().read_node({1, 0, 1}).param2, 3);

  // A blast on the lit twin removes the node and yields the off twin, the same item that digging
  // it gives.
  std::vector<ItemPile> drops = on->handle_blast(world.game(), {1, 0, 1});
  ASSERT_THAT(drops, SizeIs(1));
  EXPECT_EQ(drops[0].pile_to_text(), "parts:glow_off");
  EXPECT_TRUE(world.map().read_node({1, 0, 1}).is_air());
}

TEST_F(CircuitServicesTest, MovingANodeTakesItsMetadata) {
  world.put({1, 0, 1}, "fixture:chest");
  world.map().node_metadata_at({1, 0, 1}).meta_put_text("owner", "ann");
  move_node(world.game(), {1, 0, 1}, {2, 0, 1});
  EXPECT_TRUE(world.map().read_node({1, 0, 1}).is_air());
  EXPECT_EQ(world.meta({2, 0, 1}, "owner"), "ann");
}

}  // namespace
}  // namespace terravox
