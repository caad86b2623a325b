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

  ann.dig(torch);
  settle();
  EXPECT_EQ(world.name_at(lamp), lamp_on);

  ann.hold("default:pick_steel");
  ann.dig(block);
  settle();
  EXPECT_EQ(world.name_at(lamp), lamp_off);
  EXPECT_EQ(ann.count(lamp_off), 0);
  ann.dig(lamp);
  EXPECT_EQ(ann.count(lamp_off), 1);
}

TEST_F(LampTest, ALitLampLightsTheCaveAroundIt) {
  constexpr NodePos lamp{0, -4, 0};
  constexpr NodePos cave{0, -4, 1};
  world.put(cave, "air");
  world.put(lamp, lamp_off);
  EXPECT_EQ(world.map().node_light_level(cave), 0);

  world.put({0, -4, -1}, "parts:source_on");
  world.mod<Voltic>().propagation.receptor_on({0, -4, -1});
  settle();
  EXPECT_EQ(world.name_at(lamp), lamp_on);
  EXPECT_EQ(world.map().node_light_level(cave), LIGHT_LEVEL_MAX - 1);
}

}  // namespace
}  // namespace terravox
