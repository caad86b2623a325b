#include <gmock/gmock.h>

#include "tests/mods/mechanisms/device_world.hpp"

namespace terravox {
namespace {

constexpr char panel_off[] = "voltics_solarpanel:solar_panel_off";
constexpr char panel_on[] = "voltics_solarpanel:solar_panel_on";
/// Lying on the floor.
constexpr int on_floor = 1;

/// A tunnel along x under the ground, with a panel at its east end and a lamp beside the panel.
class SolarPanelTest : public DeviceTest {
 protected:
  SolarPanelTest() {
    world.fill({{-1, -4, 0}, {panel.x, -4, 0}}, "air");
    world.put(panel, panel_off, on_floor);
    // A lamp that gives no light of its own, which would keep the panel on.
    world.put(lamp, "parts:lamp_off");
  }

  static constexpr NodePos panel{4, -4, 0};
  static constexpr NodePos lamp{4, -4, 1};
};

TEST_F(SolarPanelTest, APanelIsOnFromLightTenAndSwitchesAtTheTickAfterTheLightChanges) {
  world.put({-1, -4, 0}, "bluestone_lamp:lightstone_on");
  ASSERT_EQ(world.map().node_light_level(panel), 9);
  world.run_for(1.1s);
  EXPECT_EQ(world.name_at(panel), panel_off);

  world.put({0, -4, 0}, "bluestone_lamp:lightstone_on");
  ASSERT_EQ(world.map().node_light_level(panel), 10);
  world.step();
  EXPECT_EQ(world.name_at(panel), panel_off);
  world.run_for(1.1s);
  EXPECT_EQ(world.name_at(panel), panel_on);
  EXPECT_EQ(world.map().read_node(panel).param2, on_floor);
  settle();
  EXPECT_EQ(world.name_at(lamp), "parts:lamp_on");

  world.put({0, -4, 0}, "air");
  ASSERT_EQ(world.map().node_light_level(panel), 9);
  world.run_for(1.1s);
  EXPECT_EQ(world.name_at(panel), panel_off);
  settle();
  EXPECT_EQ(world.name_at(lamp), "parts:lamp_off");
}

}  // namespace
}  // namespace terravox
