#pragma once

#include "builtin/game.hpp"
#include "mods/mechanisms/voltic/action_queue.hpp"
#include "mods/mechanisms/voltic/circuit_map.hpp"
#include "mods/mechanisms/voltic/circuit_services.hpp"
#include "mods/mechanisms/voltic/signal_propagation.hpp"

namespace terravox {

/// The circuit core: the action queue that all circuit work runs through, kept over restarts, the propagation of
/// power through the map, and the services that tie both to the nodes that are placed and dug.
class Voltic {
 public:
  explicit Voltic(Game& game);
  /// Its handlers refer to it.
  Voltic(const Voltic&) = delete;
  Voltic& operator=(const Voltic&) = delete;

  ActionQueue queue;
  CircuitMap map;
  SignalPropagation propagation;
  CircuitServices services;

  /// How long after start the queue begins to run; until then actions collect and do not age.
  double resume_time() const { return resume_time_; }

 private:
  void step_queue(double seconds);

  Game& game_;
  double resume_time_;
  double clock_ = 0;
  bool is_running_ = false;
};

}  // namespace terravox
