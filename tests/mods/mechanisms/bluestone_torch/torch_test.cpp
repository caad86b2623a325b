/*
 * Places the same torch item on a floor and on a wall and checks that a lamp beside it lights and
 * goes out again.
 */
#include <gmock/gmock.h>

#include "tests/mods/mechanisms/device_world.hpp"

namespace terravox {
namespace {

class SignalTorchTest : public DeviceTest {};

TEST_F(SignalTorchTest, OnAWallAsOnTheFloorATorchPowersTheNeighboursOfItsOwnCell) {
  struct Case {
    NodePos torch;
    NodePos against;
    const char* node;
  };
  const Case cases[] = {
      {{0, 0, 2}, {0, -1, 0}, "bluestone_torch:torch"},
      {{0, 0, -2}, {1, 0, 0}, "bluestone_torch:torch_wall"},
  };
  for (const Case& test : cases) {
    // The lamp stands west of the torch, away from its support in both cases, so the power must
    // come from the torch's own cell and not through the stone.
    const NodePos lamp = test.torch + NodePos{-1, 0, 0};
    world.put(test.torch + test.against, "default:stone");
    world.put(lamp, "bluestone_lamp:lightstone_off");
    place("bluestone_torch:torch", test.torch, test.against);
    // One item gives two different nodes, depending on the side it is placed against.
    EXPECT_EQ(world.name_at(test.torch), test.node);
    settle();
    EXPECT_EQ(world.name_at(lamp), "bluestone_lamp:lightstone_on") << test.node;

    ann.dig(test.torch);
    settle();
    EXPECT_EQ(world.name_at(lamp), "bluestone_lamp:lightstone_off") << test.node;
  }
}

}  // namespace
}  // namespace terravox
