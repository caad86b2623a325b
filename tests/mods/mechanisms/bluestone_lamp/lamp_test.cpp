/*
 * Builds small circuits around a lamp and checks when it is lit, first with sources touching it,
 * then over wires, then by the light it casts. Each change to a circuit is followed by settle()
 * before the nodes are read.
 */
#include <gmock/gmock.h>

#include "tests/mods/mechanisms/device_world.hpp"

namespace terravox {
namespace {

constexpr char lamp_off[] = "bluestone_lamp:lightstone_off";
constexpr char lamp_on[] = "bluestone_lamp:lightstone_on";

class LampTest : public DeviceTest {};

TEST_F(LampTest, ALampStaysLitUntilNeitherOfItsSourcesIsLeft) {
  constexpr NodePos lamp{0, 0, 2};
  constexpr NodePos torch{1, 0, 2};
  constexpr NodePos block{-1, 0, 2};
  place(lamp_off, lamp, {0, -1, 0});
  place("bluestone_torch:torch", torch, {0, -1, 0});
  place("bluestone_materials:bluestoneblock", block, {0, -1, 0});
  settle();
  EXPECT_EQ(world.name_at(lamp), lamp_on);

  // The block on the other side still feeds the lamp, so losing one of two sources must not put it
  // out.
  ann.dig(torch);
  settle();
  EXPECT_EQ(world.name_at(lamp), lamp_on);

  ann.hold("default:pick_steel");
  ann.dig(block);
  settle();
  EXPECT_EQ(world.name_at(lamp), lamp_off);
  // Nothing may have reached the inventory while the lamp changed between its two nodes; digging
  // it gives exactly one.
  EXPECT_EQ(ann.count(lamp_off), 0);
  ann.dig(lamp);
  EXPECT_EQ(ann.count(lamp_off), 1);
}

TEST_F(LampTest, ALeverLightsALampOverWiresOnItsWallAndDiggingAWirePutsItOut) {
  constexpr char wire[] = "voltics:wire_00000000_off";
  world.put({1, 0, 0}, "default:stone");
  place("voltics_walllever:wall_lever_off", {0, 0, 0}, {1, 0, 0});
  ann.go({2, 0, -2});
  // This wire lies on top of the wall that the lever powers and takes the signal from there.
  place(wire, {1, 1, 0}, {0, -1, 0});
  place(wire, {2, 1, 0}, {-1, 0, 0});
  place(lamp_off, {3, 1, 0}, {-1, 0, 0});
  // The wires were placed under the plain name and have changed it to suit their neighbours.
  EXPECT_EQ(world.name_at({1, 1, 0}), "voltics:wire_10100000_off");
  EXPECT_EQ(world.name_at({2, 1, 0}), "voltics:wire_10100000_off");

  ann.right_click({0, 0, 0});
  settle();
  EXPECT_EQ(world.name_at({2, 1, 0}), "voltics:wire_10100000_on");
  EXPECT_EQ(world.name_at({3, 1, 0}), lamp_on);

  // The lever stays on, so the lamp goes out because the line is cut.
  ann.dig({2, 1, 0});
  settle();
  EXPECT_EQ(world.name_at({3, 1, 0}), lamp_off);
}

TEST_F(LampTest, ALitLampLightsTheCaveAroundIt) {
  constexpr NodePos lamp{0, -4, 0};
  constexpr NodePos cave{0, -4, 1};
  world.put(cave, "air");
  world.put(lamp, lamp_off);
  // The cave must be dark beforehand, or the light measured at the end would prove nothing.
  EXPECT_EQ(world.map().node_light_level(cave), 0);

  world.put({0, -4, -1}, "parts:source_on");
  // A source put straight into the map does not announce itself, so the test reports it to the
  // network.
  world.mod<Voltic>().propagation.receptor_on({0, -4, -1});
  settle();
  EXPECT_EQ(world.name_at(lamp), lamp_on);
  // Light loses one level on its way into the next node.
  EXPECT_EQ(world.map().node_light_level(cave), LIGHT_LEVEL_MAX - 1);
}

}  // namespace
}  // namespace terravox
