#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "builtin/game.hpp"
#include "mods/mechanisms/voltic/action_queue.hpp"
#include "mods/mechanisms/voltic/circuit_twins.hpp"
#include "mods/mechanisms/voltic/signal_propagation.hpp"

namespace terravox {

/// Re-shapes a node family around a change, such as wires joining their neighbours.
using AutoconnectHook = std::function<void(NodePos, Node)>;

/// Ties the circuit to the life of nodes: every node placed or dug starts or stops power and lets wires re-shape,
/// and circuit devices are registered as twin pairs.
class CircuitServices {
 public:
  /// Adds the place and dig handlers.
  CircuitServices(Game& game, ActionQueue& queue, SignalPropagation& propagation);

  /// For a node just placed: its hooks run now, a source switches on, a wire takes power from its neighbours or goes
  /// off, and a device hears whether it is powered.
  void on_placenode(NodePos pos, Node node);
  /// For a node just dug: a powered wire or source switches off, and the hooks run at the next queue step.
  void on_dignode(NodePos pos, Node node);
  /// Removes the node as a dig would, and gives what an empty hand would dig from it.
  std::vector<ItemPile> on_blastnode(NodePos pos);
  /// `on_blastnode` as the blast handler of a node type.
  std::function<std::vector<ItemPile>(Game&, NodePos)> blast_handler();

  /// Replaces a hook of the same name; it runs later under the queue function "autoconnect_hook_" + name.
  void register_autoconnect_hook(std::string_view name, const AutoconnectHook& hook);
  /// In the order of registration.
  void execute_autoconnect_hooks_now(NodePos pos, Node node);
  void execute_autoconnect_hooks_queue(NodePos pos, Node node);

  /// Registers name + "_on", then name + "_off", each the shared definition with the changes of its state. Both dig
  /// as the off twin and blast as a dig unless the shared definition says otherwise.
  void register_node(std::string_view name, NodeTypeDef common, const TwinChange& off_change,
                     const TwinChange& on_change);

 private:
  void place_conductor(NodePos pos);
  void place_effector(NodePos pos, Node node);

  Game& game_;
  ActionQueue& queue_;
  SignalPropagation& propagation_;
  std::vector<std::pair<std::string, AutoconnectHook>> hooks_;
};

}  // namespace terravox
