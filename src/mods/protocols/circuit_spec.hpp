#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "builtin/game.hpp"
#include "platform/items/definitions/item_type_def.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// Power lives in a node's identity: a powered node is another type than its unpowered twin.
enum class PowerState { off, on };

/// "on" or "off", as stored and as twin names end.
constexpr std::string_view power_state_text(PowerState state) {
  return state == PowerState::on ? "on" : "off";
}

/// The way from a node to a neighbour along which it sends or takes power. A node powers the neighbour at the end of
/// one of its output rules when that neighbour has the opposite input rule.
struct CircuitRule {
  NodePos offset;
  /// A label that rotations carry along. It takes no part in linking or comparing.
  std::string name;

  friend bool operator==(const CircuitRule& a, const CircuitRule& b) { return a.offset == b.offset; }
};

/// The rules of a node that is powered as a whole.
using FlatRules = std::vector<CircuitRule>;
/// One group of rules for each separately powered part of a conductor.
using Metarules = std::vector<FlatRules>;
/// Rules in either of their two shapes.
using RuleList = std::variant<FlatRules, Metarules>;
/// For rules that follow the node's facing.
using RulesOfNode = std::function<RuleList(Node)>;
/// Left unset, a role links by the circuits' default rules.
using CircuitRules = std::variant<std::monostate, FlatRules, Metarules, RulesOfNode>;

/// A source of power.
struct Receptor {
  PowerState state = PowerState::off;
  CircuitRules rules;
};

/// A powered device. The rule that an action gets is one of its own, and points towards the source.
struct Effector {
  /// Power arrives.
  std::function<void(Game&, NodePos, Node, const CircuitRule&)> action_on;
  /// Power goes away, and no other input has any.
  std::function<void(Game&, NodePos, Node, const CircuitRule&)> action_off;
  /// Every change along a rule.
  std::function<void(Game&, NodePos, Node, const CircuitRule&, PowerState new_state)> action_change;
  CircuitRules rules;
};

/// A wire. It has either a `state` and the name of its twin, or `states`.
struct Conductor {
  std::optional<PowerState> state;
  /// On the unpowered node, the name of the powered one.
  std::string onstate;
  /// On the powered node, the name of the unpowered one.
  std::string offstate;
  /// The node names of a conductor of several parts. Bit n of a name's index is set when group n of its rules is
  /// powered.
  std::vector<std::string> states;
  /// Both its inputs and its outputs, in place of those of any other role.
  CircuitRules rules;
};

/// The roles that a node type plays in circuits, as an extension of its item definition.
struct CircuitSpec {
  std::optional<Receptor> receptor;
  std::optional<Effector> effector;
  std::optional<Conductor> conductor;
};

/// Null for an item that takes no part in circuits.
inline const CircuitSpec* voltics(const ItemTypeDef& item) {
  return item.extensions.find<CircuitSpec>();
}

}  // namespace terravox
