#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "mods/protocols/circuit_rules.hpp"
#include "mods/protocols/circuit_spec.hpp"

namespace terravox {

/// The rules that a role gives for one node: a list that the role or a rule set holds, or one that its function made.
class NodeRules {
 public:
  explicit NodeRules(const FlatRules& shared) : rules_(&shared) {}
  explicit NodeRules(const Metarules& shared) : rules_(&shared) {}
  explicit NodeRules(RuleList made);

  /// A view of either shape; valid while this lives.
  const FlatRules* flat() const;
  const Metarules* groups() const;
  RuleList list() const;

  /// Every rule of every group, in order.
  template <typename Visit>
  void for_each(Visit visit) const {
    if (const FlatRules* rules = flat()) {
      for (const CircuitRule& rule : *rules) visit(rule);
      return;
    }
    for (const FlatRules& group : *groups()) {
      for (const CircuitRule& rule : group) visit(rule);
    }
  }

  /// The whole of a flat list, or the group of a list of groups that holds the rule (an empty list when none does).
  const FlatRules& group_of(const CircuitRule& rule) const;
  /// 1 for a flat list or without a rule; else the bit of the group that holds it, or nothing.
  std::optional<int> bit_of(const CircuitRule* rule) const;

 private:
  std::variant<const FlatRules*, const Metarules*, FlatRules, Metarules> rules_;
};

// The roles of a node. A node of no registered type, or one without a circuit spec, plays none.

const CircuitSpec* circuit_spec_of(Node node);
const Receptor* get_receptor(Node node);
const Effector* get_effector(Node node);
const Conductor* get_conductor(Node node);

bool is_receptor_on(Node node);
bool is_receptor_off(Node node);
/// An effector that can be switched off: it has `action_off`.
bool is_effector_on(Node node);
/// An effector that can be switched on: it has `action_on`.
bool is_effector_off(Node node);

/// A role without rules, and a node without the role, give `default_rules`.
NodeRules receptor_get_rules(Node node);
NodeRules effector_get_rules(Node node);
NodeRules conductor_get_rules(Node node);

/// A conductor's rules, else a receptor's; nothing for a node that sends no power.
std::optional<NodeRules> get_any_outputrules(Node node);
/// A conductor's rules, else an effector's; nothing for a node that takes no power.
std::optional<NodeRules> get_any_inputrules(Node node);
/// The output rules followed by the input rules, flattened.
FlatRules get_any_rules(Node node);

/// Along the group of the rule for a conductor of several parts; without a rule, whether any part is powered.
bool is_conductor_on(Node node, const CircuitRule* rule = nullptr);
bool is_conductor_off(Node node, const CircuitRule* rule = nullptr);
/// The name of the twin with the rule's part powered or unpowered, held by the conductor's spec; nothing when the
/// conductor names none.
std::optional<std::string_view> get_conductor_on(Node node, const CircuitRule* rule = nullptr);
std::optional<std::string_view> get_conductor_off(Node node, const CircuitRule* rule = nullptr);

}  // namespace terravox
