/*
 * Registers ten circuit device mods with the mod loader, each as a name and a function that
 * defines its devices. The loader supplies the game to each function, while the circuit is the one
 * shared Voltic that all of them are given.
 */
#include "mods/mechanisms/circuit_devices/circuit_devices.hpp"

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

namespace terravox {

void load_circuit_device_mods(ModLoader& mods, Voltic& circuit) {
  // Each function holds the circuit by reference, so the circuit must outlive every call the
  // loader makes to it. A new device belongs after those it builds on, as the order of these calls
  // is the order of loading.
  mods.load("voltics_wires", [&circuit](Game& game) { define_wires(game, circuit); });
  mods.load("voltics_delayer", [&circuit](Game& game) { define_delayers(game, circuit); });
  mods.load("bluestone_button", [&circuit](Game& game) { define_buttons(game, circuit); });
  mods.load("voltics_walllever", [&circuit](Game& game) { define_wall_lever(game, circuit); });
  mods.load("voltics_pressureplates", [&circuit](Game& game) { define_pressure_plates(game, circuit); });
  mods.load("bluestone_lamp", [&circuit](Game& game) { define_lamp(game, circuit); });
  mods.load("bluestone_materials", [&circuit](Game& game) { define_bluestone_materials(game, circuit); });
  // The string is the name the mod loads under and need not match its function.
  mods.load("bluestone_torch", [&circuit](Game& game) { define_signal_torch(game, circuit); });
  mods.load("voltics_solarpanel", [&circuit](Game& game) { define_solar_panel(game, circuit); });
  mods.load("voltics_noteblock", [&circuit](Game& game) { define_noteblock(game, circuit); });
}

}  // namespace terravox
