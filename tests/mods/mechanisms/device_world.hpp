#pragma once

#include <gmock/gmock.h>

#include "mods/building/screwdriver/screwdriver.hpp"
#include "mods/mechanisms/circuit_devices/circuit_devices.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "platform/map/map.hpp"
#include "tests/mods/mechanisms/voltic/circuit_parts.hpp"
#include "tests/mods/world/default/content_test.hpp"

namespace terravox {

inline void load_circuit_devices(ModLoader& mods) {
  load_base_world(mods);
  mods.load("screwdriver", define_screwdriver);
  mods.load<CircuitParts>("parts");
  auto& circuit = mods.load<Voltic>("voltics");
  load_circuit_device_mods(mods, circuit);
}

/// The circuit devices on a flat world, with a queue that runs from the start and digs that drop into the
/// inventory. Ann stands west of the origin, so what she places at the origin faces +x.
class DeviceTest : public testing::Test {
 protected:
  DeviceTest()
      : world({.mods = load_circuit_devices, .settings = {{"node_drop", "false"}, {"voltic.resumetime", "0"}}}) {
    ann.go(west);
  }

  static constexpr NodePos west{-2, 0, 0};

  /// Places the item at `pos` against the node at `pos + against`.
  NodePos place(std::string_view item, NodePos pos, NodePos against) {
    ann.give(item);
    return ann.place(item, pos, against);
  }
  int param2_at(NodePos pos) { return world.map().read_node(pos).param2; }
  /// Long enough for a switch to reach a device next to it.
  void settle() { world.run_for(0.3s); }

  TestWorld world;
  Game& game = world.game();
  TestPlayer& ann = world.join("ann");
};

}  // namespace terravox
