#pragma once

#include <string>

#include "builtin/game.hpp"
#include "mods/protocols/circuit_spec.hpp"

namespace terravox {

class Voltic;

/// How many delays a delayer offers; a right-click moves it to the next.
inline constexpr int delayer_step_count = 4;

/// The delay of a delayer and its state, as an extension of its item definition. The step lives in the node's name.
struct DelayerStep {
  int step = 1;
  PowerState state = PowerState::off;
  /// Seconds from its switch to that of its output.
  double delayer_time = 0;
};

/// "voltics_delayer:delayer_" + the state + "_" + the step.
std::string delayer_name(PowerState state, int step);

/// The delayer: a one-way repeater lying flat on the node below it, which passes each change of power at its input
/// end to its output end after the delay its player set.
void define_delayers(Game& game, Voltic& circuit);

}  // namespace terravox
