#pragma once

#include "builtin/mod_loader.hpp"

namespace terravox {

class Voltic;

/// Loads the devices of the circuit, each as a mod of its own, in the order the game needs: the wires and delayers
/// first, then the switches, the lamp, the bluestone materials, the signal torch, the solar panel and the note block.
void load_circuit_device_mods(ModLoader& mods, Voltic& circuit);

}  // namespace terravox
