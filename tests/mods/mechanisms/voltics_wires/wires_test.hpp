#pragma once

#include <gmock/gmock.h>

#include "tests/mods/mechanisms/device_world.hpp"

namespace terravox {

inline constexpr char blank_wire[] = "voltics:wire_00000000_off";

/// Ann on a flat world with the circuit devices and the test parts, a queue that runs from the start, and digs that
/// drop into the inventory.
class WiresTest : public testing::Test {
 protected:
  WiresTest()
      : world({.mods = load_circuit_devices,
               .settings = {{"node_drop", "false"}, {"voltic.resumetime", "0"}},
               .on_disk = true}) {}

  Voltic& circuit() { return world.mod<Voltic>(); }

  /// Ann places it from two nodes away, standing on the floor, on whatever lies below.
  void place(std::string_view item, NodePos pos) {
    ann.go(pos + NodePos{0, 0, -2});
    ann.give(item);
    ann.place(item, pos);
  }
  void dig(NodePos pos) {
    ann.go(pos + NodePos{0, 0, -2});
    ann.dig(pos);
  }
  /// Lets the queue run its walks and the devices act.
  void settle() { world.run_for(1s); }

  TestWorld world;
  Game& game = world.game();
  TestPlayer& ann = world.join("ann");
};

}  // namespace terravox
