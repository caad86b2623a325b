/*
 * Answers what part a node plays in circuits, along which rules it links, and which node name
 * stands for its other power state. Each question starts from the node's registered definition,
 * goes to its circuit spec and then to the receptor, effector or conductor in it. `NodeRules`
 * carries the resulting rules, either as a pointer to a list held elsewhere or as a list of its
 * own. For conductors of several parts, the rule picks a group, the group a bit, and the bit is
 * read or changed in the index of the node's name.
 */
#include "mods/protocols/circuit_roles.hpp"

#include <algorithm>

#include "mods/protocols/circuit_rules.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "support/overloaded.hpp"

namespace terravox {
namespace {

// The default, flat and grouped cases only point at existing lists, so the result must not outlive
// `rules`. A function makes a fresh list for this node, which the result then owns.
NodeRules rules_for(const CircuitRules& rules, Node node) {
  return std::visit(Overloaded{
                        [](std::monostate) { return NodeRules(default_rules()); },
                        [](const FlatRules& flat) { return NodeRules(flat); },
                        [](const Metarules& groups) { return NodeRules(groups); },
                        [&](const RulesOfNode& made) { return NodeRules(made(node)); },
                    },
                    rules);
}

// A template because the three role types share nothing but a `rules` member. A null role gives
// the default rules.
template <typename Role>
NodeRules rules_of_role(const Role* role, Node node) {
  return role ? rules_for(role->rules, node) : NodeRules(default_rules());
}

/// The number of a multi-part conductor's name and the bit of a rule's group, when both are known.
struct PartBit {
  // Index of the name in `states`, from 0.
  unsigned number;
  // Counted from 1, as `get_bit` and `set_bit` expect.
  int bit;
};

// With four states, a node named by `states[2]` and a rule in the second group give number 2 and
// bit 2. A null rule gives bit 1. The bit is looked up first, so a rule outside every group ends
// here before `state_number` can throw for an unlisted name.
std::optional<PartBit> part_bit(const Conductor& conductor, Node node, const CircuitRule* rule) {
  const NodeRules rules = rules_for(conductor.rules, node);
  const std::optional<int> bit = rules.bit_of(rule);
  if (!bit) return std::nullopt;
  return PartBit{static_cast<unsigned>(state_number(node.name(), conductor.states)), *bit};
}

// False can mean "no conductor" or "rule in no group" as well as "the other state", so a false
// answer for on does not imply off.
bool conductor_is(Node node, const CircuitRule* rule, PowerState wanted) {
  const Conductor* conductor = get_conductor(node);
  if (!conductor) return false;
  // A conductor with a single state is powered as a whole, so the rule is ignored.
  if (conductor->state) return *conductor->state == wanted;
  if (conductor->states.empty()) return false;

  // Index 0 is the name with every part unpowered; any other index has at least one part powered.
  if (!rule) return (state_number(node.name(), conductor->states) != 0) == (wanted == PowerState::on);
  const std::optional<PartBit> part = part_bit(*conductor, node, rule);
  // At index 2 (binary 10) the first group is off and the second is on.
  return part && get_bit(part->number, part->bit) == (wanted == PowerState::on);
}

// The returned view points into the conductor's spec, not into a temporary.
std::optional<std::string_view> conductor_twin(Node node, const CircuitRule* rule, PowerState wanted) {
  const Conductor* conductor = get_conductor(node);
  if (!conductor) return std::nullopt;

  // A directly named twin comes first. A powered single-state wire asked for its powered twin
  // names none and has no `states`, so it gets nothing.
  const std::string& named = wanted == PowerState::on ? conductor->onstate : conductor->offstate;
  if (!named.empty()) return named;
  if (conductor->states.empty()) return std::nullopt;

  const std::optional<PartBit> part = part_bit(*conductor, node, rule);
  if (!part) return std::nullopt;
  // Only the rule's own part changes: from index 2, powering part 1 gives 3, and unpowering part 2
  // gives 0.
  const unsigned twin = set_bit(part->number, part->bit, wanted == PowerState::on);
  // A group may have a bit beyond what the listed names cover; that yields nothing instead of
  // reading past the end.
  if (twin >= conductor->states.size()) return std::nullopt;
  return conductor->states[twin];
}

}  // namespace

// Takes over a list made for one node, so no pointer to the caller's temporary remains.
NodeRules::NodeRules(RuleList made) {
  if (auto* flat = std::get_if<FlatRules>(&made)) {
    rules_ = std::move(*flat);
  } else {
    rules_ = std::move(std::get<Metarules>(made));
  }
}

// Exactly one of `flat` and `groups` is non-null, whether the list is shared or owned. The methods
// below rely on this when they dereference `groups()` unchecked.
const FlatRules* NodeRules::flat() const {
  if (const auto* shared = std::get_if<const FlatRules*>(&rules_)) return *shared;
  return std::get_if<FlatRules>(&rules_);
}

const Metarules* NodeRules::groups() const {
  if (const auto* shared = std::get_if<const Metarules*>(&rules_)) return *shared;
  return std::get_if<Metarules>(&rules_);
}

RuleList NodeRules::list() const {
  if (const FlatRules* rules = flat()) return *rules;
  return *groups();
}

// A flat list is returned without checking that it holds the rule. The reference may point into
// this object, so it must not outlive it.
const FlatRules& NodeRules::group_of(const CircuitRule& rule) const {
  if (const FlatRules* rules = flat()) return *rules;
  return rule2meta(rule, *groups());
}

// A flat list counts as a single group, hence bit 1.
std::optional<int> NodeRules::bit_of(const CircuitRule* rule) const {
  const Metarules* parts = groups();
  if (!parts || !rule) return 1;
  return rule2bit(*rule, *parts);
}

const CircuitSpec* circuit_spec_of(Node node) {
  const NodeTypeDef* definition = node.definition();
  return definition ? voltics(definition->item) : nullptr;
}

// Like the two getters below, this points into the item definition and copies nothing.
const Receptor* get_receptor(Node node) {
  const CircuitSpec* spec = circuit_spec_of(node);
  return spec && spec->receptor ? &*spec->receptor : nullptr;
}

const Effector* get_effector(Node node) {
  const CircuitSpec* spec = circuit_spec_of(node);
  return spec && spec->effector ? &*spec->effector : nullptr;
}

const Conductor* get_conductor(Node node) {
  const CircuitSpec* spec = circuit_spec_of(node);
  return spec && spec->conductor ? &*spec->conductor : nullptr;
}

bool is_receptor_on(Node node) {
  const Receptor* receptor = get_receptor(node);
  return receptor && receptor->state == PowerState::on;
}

bool is_receptor_off(Node node) {
  const Receptor* receptor = get_receptor(node);
  return receptor && receptor->state == PowerState::off;
}

// Tells which action exists, not whether power is present. An effector with both actions counts as
// on and off at once, and one with only `action_change` as neither.
bool is_effector_on(Node node) {
  const Effector* effector = get_effector(node);
  return effector && effector->action_off;
}

bool is_effector_off(Node node) {
  const Effector* effector = get_effector(node);
  return effector && effector->action_on;
}

NodeRules receptor_get_rules(Node node) {
  return rules_of_role(get_receptor(node), node);
}

NodeRules effector_get_rules(Node node) {
  return rules_of_role(get_effector(node), node);
}

NodeRules conductor_get_rules(Node node) {
  return rules_of_role(get_conductor(node), node);
}

// Unlike `conductor_get_rules`, this does not fall back to the default rules when the role is
// absent, so callers can tell that the node sends nothing.
std::optional<NodeRules> get_any_outputrules(Node node) {
  if (const Conductor* conductor = get_conductor(node)) return rules_for(conductor->rules, node);
  if (const Receptor* receptor = get_receptor(node)) return rules_for(receptor->rules, node);
  return std::nullopt;
}

std::optional<NodeRules> get_any_inputrules(Node node) {
  if (const Conductor* conductor = get_conductor(node)) return rules_for(conductor->rules, node);
  if (const Effector* effector = get_effector(node)) return rules_for(effector->rules, node);
  return std::nullopt;
}

// A conductor's rules serve both directions and so appear twice: four flat rules give eight
// entries.
FlatRules get_any_rules(Node node) {
  FlatRules all;
  const auto append = [&](const CircuitRule& rule) { all.push_back(rule); };
  if (const auto output = get_any_outputrules(node)) output->for_each(append);
  if (const auto input = get_any_inputrules(node)) input->for_each(append);
  return all;
}

bool is_conductor_on(Node node, const CircuitRule* rule) {
  return conductor_is(node, rule, PowerState::on);
}

bool is_conductor_off(Node node, const CircuitRule* rule) {
  return conductor_is(node, rule, PowerState::off);
}

std::optional<std::string_view> get_conductor_on(Node node, const CircuitRule* rule) {
  return conductor_twin(node, rule, PowerState::on);
}

std::optional<std::string_view> get_conductor_off(Node node, const CircuitRule* rule) {
  return conductor_twin(node, rule, PowerState::off);
}

}  // namespace terravox
