/*
 * Builds the named sets of link offsets, turns them to fit a node's mounting, and does the lookups
 * and bit arithmetic for conductors of several parts. The fixed sets grow out of one another and
 * are made on first use. The wall and button tables hold one turned copy per axis direction, and a
 * node's param2 selects the copy. Groups and bits count from 1, whereas the indexes of state names
 * count from 0.
 */
#include "mods/protocols/circuit_rules.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "builtin/game/interaction/facing.hpp"
#include "platform/map/shapes/orientation.hpp"
#include "support/errors.hpp"
#include "support/records/value_text.hpp"

namespace terravox {
namespace {

// The rules get empty names.
FlatRules rules_of(std::initializer_list<NodePos> offsets) {
  FlatRules rules;
  for (const NodePos offset : offsets) rules.push_back({offset});
  return rules;
}

// Order matters: the entries of `first` stay in front, and the mounted sets need their carrying
// face first.
FlatRules joined(const FlatRules& first, const FlatRules& rest) {
  FlatRules rules = first;
  rules.insert(rules.end(), rest.begin(), rest.end());
  return rules;
}

template <typename Turn>
FlatRules rotated(const FlatRules& rules, Turn turn) {
  FlatRules turned;
  turned.reserve(rules.size());
  for (const CircuitRule& rule : rules) turned.push_back({turn(rule.offset), rule.name});
  return turned;
}

/// In the order +x, +y, +z, -x, -y, -z.
using DirectionalSets = std::array<FlatRules, 6>;

// Each entry turns the floor set until its first offset, (0, -1, 0), points along the entry's
// direction. For +z, up gives (-1, 0, 0) and left then gives (0, 0, 1). `set_for` finds entries by
// position, so the order is fixed.
const DirectionalSets& wall_sets() {
  static const DirectionalSets sets{
      rotate_rules_down(floor_rules()),
      rotate_rules_up(rotate_rules_up(floor_rules())),
      rotate_rules_left(rotate_rules_up(floor_rules())),
      rotate_rules_up(floor_rules()),
      floor_rules(),
      rotate_rules_right(rotate_rules_up(floor_rules())),
  };
  return sets;
}

// The same scheme, starting from a set that already points along +x. For -x, two right turns take
// (1, 0, 0) through (0, 0, 1) to (-1, 0, 0).
const DirectionalSets& button_sets() {
  static const DirectionalSets sets{
      buttonlike_rules(),
      rotate_rules_down(buttonlike_rules()),
      rotate_rules_right(buttonlike_rules()),
      rotate_rules_right(rotate_rules_right(buttonlike_rules())),
      rotate_rules_up(buttonlike_rules()),
      rotate_rules_left(buttonlike_rules()),
  };
  return sets;
}

// Gives functions that return a reference something lasting to return when nothing matches.
const FlatRules& no_rules() {
  static const FlatRules none;
  return none;
}

const FlatRules& set_for(const DirectionalSets& sets, std::optional<NodePos> direction) {
  // Must keep the order of `DirectionalSets`, since the index found here picks the set: (0, 0, 1)
  // is at index 2 and selects `sets[2]`. A vector that is not one of these six gets the empty
  // list.
  static constexpr std::array<NodePos, 6> directions{
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}};
  if (!direction) return no_rules();
  const auto* found = std::ranges::find(directions, *direction);
  return found == directions.end() ? no_rules() : sets[found - directions.begin()];
}

}  // namespace

const FlatRules& default_rules() {
  // The nodes straight above and below are absent. Every offset has its opposite in the list, so
  // two neighbours that both use this set link in both directions.
  static const FlatRules rules = rules_of({{0, 0, -1},
                                           {1, 0, 0},
                                           {-1, 0, 0},
                                           {0, 0, 1},
                                           {1, 1, 0},
                                           {1, -1, 0},
                                           {-1, 1, 0},
                                           {-1, -1, 0},
                                           {0, 1, 1},
                                           {0, -1, 1},
                                           {0, 1, -1},
                                           {0, -1, -1}});
  return rules;
}

// The node below stands first because `wall_sets` turns this entry into the carrying face. It is
// not among the default rules, so the 13 entries hold no duplicate.
const FlatRules& floor_rules() {
  static const FlatRules rules = joined(rules_of({{0, -1, 0}}), default_rules());
  return rules;
}

const FlatRules& pplate_rules() {
  static const FlatRules rules = joined(rules_of({{0, -2, 0}}), floor_rules());
  return rules;
}

// The first entry is the node behind, which `button_sets` turns towards each facing.
const FlatRules& buttonlike_rules() {
  static const FlatRules rules = rules_of({{1, 0, 0}, {1, 1, 0}, {1, -1, 0}, {1, -1, 1}, {1, -1, -1}, {2, 0, 0}});
  return rules;
}

const FlatRules& flat_rules() {
  static const FlatRules rules = rules_of({{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}});
  return rules;
}

const FlatRules& alldirs_rules() {
  static const FlatRules rules = rules_of({{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}});
  return rules;
}

// A quarter turn about the y axis: (1, 0, 0) becomes (0, 0, 1). The left turn undoes it.
FlatRules rotate_rules_right(const FlatRules& rules) {
  return rotated(rules, [](NodePos p) { return NodePos{-p.z, p.y, p.x}; });
}

FlatRules rotate_rules_left(const FlatRules& rules) {
  return rotated(rules, [](NodePos p) { return NodePos{p.z, p.y, -p.x}; });
}

// A quarter turn about the z axis: (0, -1, 0) becomes (1, 0, 0). The up turn undoes it.
FlatRules rotate_rules_down(const FlatRules& rules) {
  return rotated(rules, [](NodePos p) { return NodePos{-p.y, p.x, p.z}; });
}

FlatRules rotate_rules_up(const FlatRules& rules) {
  return rotated(rules, [](NodePos p) { return NodePos{p.y, -p.x, p.z}; });
}

// Serves to match an output with the neighbour's input: (1, -1, 0) becomes (-1, 1, 0). Losing the
// name does no harm there, because rules compare by offset alone.
CircuitRule invert_rule(const CircuitRule& rule) {
  return {-rule.offset};
}

const FlatRules& wallmounted_rules(Node node) {
  return set_for(wall_sets(), direction_from_wall_mount(node.param2));
}

const FlatRules& buttonlike_rules_of(Node node) {
  return set_for(button_sets(), direction_from_facing(node.param2));
}

// The set is picked at each lookup and not at definition time, because the mounting is in the
// placed node's param2. Each call copies the shared set into the returned list.
Receptor facing_receptor(PowerState state, const FlatRules& (*rules_for)(Node node)) {
  return {.state = state, .rules = RulesOfNode([rules_for](Node node) { return RuleList{rules_for(node)}; })};
}

FlatRules flatten_rules(const RuleList& rules) {
  if (const auto* flat = std::get_if<FlatRules>(&rules)) return *flat;

  FlatRules all;
  for (const FlatRules& group : std::get<Metarules>(rules)) all.insert(all.end(), group.begin(), group.end());
  return all;
}

// Rules match by offset, whatever their names. A match is a reference into `groups`, so it lasts
// only as long as they do.
const FlatRules& rule2meta(const CircuitRule& rule, const Metarules& groups) {
  for (const FlatRules& group : groups) {
    if (std::ranges::find(group, rule) != group.end()) return group;
  }
  return no_rules();
}

std::optional<int> rule2bit(const CircuitRule& rule, const Metarules& groups) {
  for (std::size_t index = 0; index < groups.size(); ++index) {
    // The index counts from 0 and bits from 1, so a rule in the second group gives 2.
    if (std::ranges::find(groups[index], rule) != groups[index].end()) return static_cast<int>(index) + 1;
  }
  return std::nullopt;
}

int state_number(std::string_view name, const std::vector<std::string>& states) {
  const auto found = std::ranges::find(states, name);
  if (found != states.end()) return static_cast<int>(found - states.begin());

  // The whole list goes into the message, to show which family of names is at fault.
  std::vector<Value> listed(states.begin(), states.end());
  throw ModError(fmt::format("{} doesn't mention itself in {}", name, describe_value(Value::list(std::move(listed)))));
}

// Bits outside 1 to 32 read as false; the range check comes first because shifting by the full
// width or by a negative count is undefined. For number 2, bit 1 is false and bit 2 true.
bool get_bit(unsigned number, int bit) {
  return bit >= 1 && bit <= 32 && (number >> (bit - 1) & 1U) != 0;
}

// A bit out of range leaves the number as it is. Setting bit 1 of 2 gives 3, and clearing bit 2 of
// 3 gives 1.
unsigned set_bit(unsigned number, int bit, bool value) {
  if (bit < 1 || bit > 32) return number;
  const unsigned mask = 1U << (bit - 1);
  return value ? number | mask : number & ~mask;
}

}  // namespace terravox
