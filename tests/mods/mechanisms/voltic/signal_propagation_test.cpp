/*
 * Sends signals from sources through wires to devices and checks which nodes switch, what the
 * devices hear and in which order. A switch passes through the action queue twice: first the
 * receptor action that walks the wires, then the actions for the devices it found, which wait for
 * a short delay. Tests that look between the two take a single step and read the queue, and the
 * others let 0.3 seconds pass and read the map or the trace.
 */
#include "mods/mechanisms/voltic/signal_propagation.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mods/mechanisms/voltic/voltic.hpp"
#include "tests/mods/mechanisms/voltic/circuit_parts.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class SignalPropagationTest : public testing::Test {
 protected:
  static void load_mods(ModLoader& mods) {
    load_fixture_mod(mods);
    mods.load<CircuitParts>("parts");
    mods.load<Voltic>("voltics");
  }

  Voltic& circuit() { return world.mod<Voltic>(); }
  SignalPropagation& propagation() { return circuit().propagation; }
  const std::vector<std::string>& trace() { return world.mod<CircuitParts>().trace; }

  // Lays nodes along +x, so a length of 3 from {1,0,0} fills x=1 to 3.
  void line(NodePos from, int length, std::string_view name = "parts:wire_off") {
    for (int step = 0; step < length; ++step) world.put(from + NodePos{step, 0, 0}, name);
  }
  /// The source switches, its walk runs, and the devices act after the signal delay.
  void switch_source(NodePos pos, bool on) {
    // The node changes before the signal is sent, so that a switch off does not meet its own
    // source still standing as on.
    world.put(pos, on ? "parts:source_on" : "parts:source_off");
    on ? propagation().receptor_on(pos) : propagation().receptor_off(pos);
    world.run_for(0.3s);
  }
  std::vector<std::string> queued() {
    std::vector<std::string> funcs;
    for (const CircuitAction& action : circuit().queue.actions()) funcs.push_back(action.func);
    return funcs;
  }

  // Kept on disk for the test that restarts the world and needs its wires back.
  TestWorld world{{.mods = load_mods, .settings = {{"voltic.resumetime", "0"}}, .on_disk = true}};
};

TEST_F(SignalPropagationTest, ARingSwitchesOnWholeAndTheLampAtItsEndLights) {
  // Eight wires form a ring around {2,0,1}, with the lamp beside the corner-free side at x=3. The
  // walk has to end although the wires lead back to each other, and the lamp must act once
  // although the signal comes round both ways.
  line({1, 0, 0}, 3);
  line({1, 0, 2}, 3);
  world.put({1, 0, 1}, "parts:wire_off");
  world.put({3, 0, 1}, "parts:wire_off");
  world.put({4, 0, 1}, "parts:lamp_off");

  switch_source({0, 0, 0}, true);
  EXPECT_EQ(world.name_at({2, 0, 2}), "parts:wire_on");
  EXPECT_EQ(world.name_at({1, 0, 1}), "parts:wire_on");
  EXPECT_EQ(world.name_at({4, 0, 1}), "parts:lamp_on");
  EXPECT_THAT(trace(), ElementsAre("on 4,0,1"));

  switch_source({0, 0, 0}, false);
  EXPECT_EQ(world.name_at({2, 0, 2}), "parts:wire_off");
  EXPECT_EQ(world.name_at({4, 0, 1}), "parts:lamp_off");
}

TEST_F(SignalPropagationTest, SwitchingOffGivesWayToASecondSource) {
  line({1, 0, 0}, 5);
  world.put({6, 0, 0}, "parts:source_on");
  world.put({3, 0, 1}, "parts:lamp_off");
  switch_source({0, 0, 0}, true);
  ASSERT_EQ(world.name_at({3, 0, 1}), "parts:lamp_on");

  // The source at x=6 still feeds the line from its other end, so no wire may stay dark and the
  // lamp keeps burning.
  switch_source({0, 0, 0}, false);
  EXPECT_EQ(world.name_at({1, 0, 0}), "parts:wire_on");
  EXPECT_EQ(world.name_at({5, 0, 0}), "parts:wire_on");
  EXPECT_EQ(world.name_at({3, 0, 1}), "parts:lamp_on");
}

TEST_F(SignalPropagationTest, NearerDevicesGetHigherPriorities) {
  world.put({1, 0, 0}, "parts:door");
  // The walk takes the wires at z=1, 2, 1, 3, 2, 4 and 3 before the far door, which gives it 1/8.
  // The door at x=1 is the first entry of its own walk and gets 1.
  for (int z = 1; z <= 4; ++z) world.put({0, 0, z}, "parts:wire_off");
  world.put({0, 0, 5}, "parts:door");
  world.put({0, 0, 0}, "parts:source_on");
  propagation().receptor_on({0, 0, 0});
  // A single step runs the walk and leaves the activations waiting in the queue, where their
  // priorities can be read.
  world.step();

  std::vector<double> activations;
  for (const CircuitAction& action : circuit().queue.actions()) {
    if (action.func == "activate") activations.push_back(action.priority);
  }
  // Each link of the source starts a walk of its own. Depth counts the entries taken, and each wire also looks back
  // at the wire before it, which is on by then: the far door is the eighth entry.
  EXPECT_THAT(activations, ElementsAre(1.0, 1.0 / 8));
}

TEST_F(SignalPropagationTest, ADoorFedByAnotherWireHearsTheChangeButStaysOn) {
  world.put({1, 0, 0}, "parts:wire_off");
  world.put({2, 0, 0}, "parts:door");
  world.put({2, 0, 1}, "parts:wire_on");
  world.put({2, 0, 2}, "parts:source_on");
  switch_source({0, 0, 0}, true);
  switch_source({0, 0, 0}, false);
  // A change is reported for each edge on any link, but "off" only once no link carries power, and
  // the wire at {2,0,1} still does. is_powered names that wire as the place the power comes from.
  EXPECT_THAT(trace(), Contains("change off 2,0,0"));
  EXPECT_THAT(trace(), Not(Contains("off 2,0,0")));
  EXPECT_THAT(propagation().is_powered({2, 0, 0}), ElementsAre(NodePos{2, 0, 1}));
  EXPECT_THAT(propagation().is_powered({5, 0, 5}), IsEmpty());
}

TEST_F(SignalPropagationTest, AQuickPulseStillLightsALampAndADoorHearsOnlyTheLastEdge) {
  world.put({1, 0, 0}, "parts:lamp_off");
  world.put({-1, 0, 0}, "parts:door");
  world.put({0, 0, 0}, "parts:source_on");
  propagation().receptor_on({0, 0, 0});
  world.step();
  // The source goes off while the activations still wait. The door has a handler for "off", which
  // takes the place of its pending "on". The unlit lamp has none, so its activation stays and it
  // ends lit beside a source that is off.
  world.put({0, 0, 0}, "parts:source_off");
  propagation().receptor_off({0, 0, 0});
  world.run_for(0.3s);
  EXPECT_EQ(world.name_at({1, 0, 0}), "parts:lamp_on");
  EXPECT_THAT(trace(), Not(Contains("on -1,0,0")));
  EXPECT_THAT(trace(), Contains("off -1,0,0"));
}

TEST_F(SignalPropagationTest, ALaterSwitchOfTheSameSourceReplacesAPendingOne) {
  // Both calls concern the same position and rules, so the second overwrites the first in the
  // queue. No step runs, and no nodes are needed.
  propagation().receptor_on({0, 0, 0}, default_rules());
  propagation().receptor_off({0, 0, 0}, default_rules());
  EXPECT_THAT(queued(), ElementsAre("receptor_off"));
}

TEST_F(SignalPropagationTest, ActionsWhoseParametersDoNotFitDoNothing) {
  world.put({1, 0, 0}, "parts:wire_off");
  world.put({2, 0, 0}, "parts:lamp_off");
  ActionQueue& queue = circuit().queue;
  // Each action has one parameter that cannot be read: a text as a rule, "dim" as a power state, a
  // number as a rule list, and a rule without y and z. The empty queue at the end shows that they
  // were taken and discarded, not kept for another try.
  queue.add_action({2, 0, 0}, "activate", {"east"});
  queue.add_action({2, 0, 0}, "change", {Value::record({{"x", -1}, {"y", 0}, {"z", 0}}), "dim"});
  queue.add_action({0, 0, 0}, "receptor_on", {5});
  queue.add_action({0, 0, 0}, "receptor_off", {Value::list({Value::record({{"x", 1}})})});
  world.run_for(0.3s);
  EXPECT_THAT(trace(), IsEmpty());
  EXPECT_EQ(world.name_at({1, 0, 0}), "parts:wire_off");
  EXPECT_THAT(queued(), IsEmpty());
}

TEST_F(SignalPropagationTest, AWalkLoadsTheBlocksThatItEnters) {
  line({1, 0, 0}, 80);
  world.restart();
  // Makes sure that the far end is really unloaded, as the test would otherwise prove nothing.
  ASSERT_FALSE(world.map().read_node_if_loaded({79, 0, 0}));
  switch_source({0, 0, 0}, true);
  EXPECT_EQ(world.name_at({80, 0, 0}), "parts:wire_on");
}

}  // namespace
}  // namespace terravox
