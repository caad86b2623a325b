#pragma once

#include <gmock/gmock.h>

#include "mods/building/screwdriver/screwdriver.hpp"
#include "mods/mechanisms/bluestone_button/bluestone_button.hpp"
#include "mods/mechanisms/bluestone_lamp/bluestone_lamp.hpp"
#include "mods/mechanisms/bluestone_materials/bluestone_materials.hpp"
#include "mods/mechanisms/bluestone_torch/bluestone_torch.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "mods/mechanisms/voltics_delayer/voltics_delayer.hpp"
#include "mods/mechanisms/voltics_noteblock/voltics_noteblock.hpp"
#include "mods/mechanisms/voltics_pressureplates/voltics_pressureplates.hpp"
#include "mods/mechanisms/voltics_solarpanel/voltics_solarpanel.hpp"
#include "mods/mechanisms/voltics_walllever/voltics_walllever.hpp"
#include "mods/mechanisms/voltics_wires/voltics_wires.hpp"
#include "platform/map/map.hpp"
#include "tests/mods/mechanisms/voltic/circuit_parts.hpp"
#include "tests/mods/world/default/content_test.hpp"

namespace terravox {

inline void load_circuit_devices(ModLoader& mods) {
  load_base_world(mods);
  mods.load("screwdriver", define_screwdriver);
  mods.load<CircuitParts>("parts");
  auto& circuit = mods.load<Voltic>("voltics");
  mods.load("voltics_wires", [&circuit](Game& game) { define_wires(game, circuit); });
  mods.load("voltics_delayer", [&circuit](Game& game) { define_delayers(game, circuit); });
  mods.load("bluestone_button", [&circuit](Game& game) { define_buttons(game, circuit); });
  mods.load("voltics_walllever", [&circuit](Game& game) { define_wall_lever(game, circuit); });
  mods.load("voltics_pressureplates", [&circuit](Game& game) { define_pressure_plates(game, circuit); });
  mods.load("bluestone_lamp", [&circuit](Game& game) { define_lamp(game, circuit); });
  mods.load("bluestone_materials", [&circuit](Game& game) { define_bluestone_materials(game, circuit); });
  mods.load("bluestone_torch", [&circuit](Game& game) { define_signal_torch(game, circuit); });
  mods.load("voltics_solarpanel", [&circuit](Game& game) { define_solar_panel(game, circuit); });
  mods.load("voltics_noteblock", [&circuit](Game& game) { define_noteblock(game, circuit); });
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
