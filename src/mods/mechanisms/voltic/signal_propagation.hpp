#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "builtin/game.hpp"
#include "mods/mechanisms/voltic/action_queue.hpp"
#include "mods/mechanisms/voltic/circuit_map.hpp"
#include "mods/protocols/circuit_roles.hpp"

namespace terravox {

/// A position that a walk still has to visit, and the input rule of its node that points back to the sender.
struct WalkEntry {
  NodePos pos;
  CircuitRule link;
};

/// Carries power through the map: a source's action walks the wires breadth-first, switches each to its twin, and
/// queues the handlers of the devices it reaches, nearer ones first. Switching off gives way when the walk meets
/// another source that still feeds the wires.
class SignalPropagation {
 public:
  /// Registers the queue functions of sources and devices.
  SignalPropagation(Game& game, ActionQueue& queue, CircuitMap& map, double signal_delay);

  /// How long a device waits for a change of its power.
  double signal_delay() const { return signal_delay_; }

  /// The input rules of the node at `output + rule` that point back to `output`.
  FlatRules rules_link_rule_all(NodePos output, const CircuitRule& rule);
  /// The inverted output rules of the node at `input + rule` that point to `input`.
  FlatRules rules_link_rule_all_inverted(NodePos input, const CircuitRule& rule);
  /// The sources that power the node along the rule, or along any of its input rules; a source found along two
  /// rules is listed twice. Empty when it is unpowered.
  std::vector<NodePos> is_powered(NodePos pos, const CircuitRule* rule = nullptr);
  bool is_power_on(NodePos pos, const CircuitRule* rule = nullptr);
  bool is_power_off(NodePos pos, const CircuitRule* rule = nullptr);

  // A device's handlers, queued with the signal delay at priority 1 / depth. Without a rule, once for each of the
  // device's rules with one more depth.

  void activate(NodePos pos, Node node, const CircuitRule* rule, int depth);
  void deactivate(NodePos pos, Node node, const CircuitRule* rule, int depth);
  void changesignal(NodePos pos, Node node, const CircuitRule* rule, PowerState new_state, int depth);

  /// Switches on the wires that start at `pos`, reached along `link`, and what they feed.
  void turnon(NodePos pos, const CircuitRule& link);
  /// The same for switching off; false when it met a live source and gave up.
  bool turnoff(NodePos pos, const CircuitRule& link);

  /// Queues the switch of everything that a source at `pos` feeds along its rules (the default ones when none are
  /// given). A later switch of the same source and rules replaces a pending one.
  void receptor_on(NodePos pos, const std::optional<RuleList>& rules = {});
  void receptor_off(NodePos pos, const std::optional<RuleList>& rules = {});

 private:
  /// A device that a switch-off walk reached.
  struct Signal {
    NodePos pos;
    Node node;
    CircuitRule link;
    int depth;
  };

  /// A device's handler, as the queue function `name` calls it along the action's rule.
  using DeviceHandler = decltype(Effector::action_on) Effector::*;

  void add_queue_functions();
  void add_device_function(std::string_view name, DeviceHandler handler);
  void queue_effector(NodePos pos, Node node, const CircuitRule* rule, int depth, std::string_view func);
  void queue_receptor(NodePos pos, const std::optional<RuleList>& rules, std::string_view func);
  void run_receptor_on(NodePos pos, const RuleList& rules);
  void run_receptor_off(NodePos pos, const RuleList& rules);

  Game& game_;
  ActionQueue& queue_;
  CircuitMap& map_;
  double signal_delay_;
  /// The room of the walks' frontiers, kept from walk to walk. A walk takes it and gives it back, so that a walk
  /// within a walk would make its own.
  std::vector<WalkEntry> frontier_room_;
};

}  // namespace terravox
