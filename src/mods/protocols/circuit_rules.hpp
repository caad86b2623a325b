#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mods/protocols/circuit_spec.hpp"

namespace terravox {

// The named rule sets. They are built once and shared: callers never change a list they are given.

/// The four side neighbours, then the eight one up or one down beside them. Every role without rules links by it.
const FlatRules& default_rules();
/// The node below, then `default_rules`.
const FlatRules& floor_rules();
/// Two below, then `floor_rules`: a pressure plate also powers through the node it lies on.
const FlatRules& pplate_rules();
/// Along +x: the node behind a button, those above and below it, the two beside the lower one, and two behind.
const FlatRules& buttonlike_rules();
/// The four side neighbours.
const FlatRules& flat_rules();
/// The six face neighbours.
const FlatRules& alldirs_rules();

// Rotations of a flat list, entry by entry; each entry keeps its name.

FlatRules rotate_rules_right(const FlatRules& rules);
FlatRules rotate_rules_left(const FlatRules& rules);
FlatRules rotate_rules_down(const FlatRules& rules);
FlatRules rotate_rules_up(const FlatRules& rules);

/// The opposite offset, without a name.
CircuitRule invert_rule(const CircuitRule& rule);

/// The rules of a device mounted on a wall, beginning with the offset into the face that carries it. Empty for a
/// mounting without a direction.
const FlatRules& wallmounted_rules(Node node);
/// The rules of a button or lever by its facing, beginning with the offset to the node behind it. Empty for a facing
/// without a direction.
const FlatRules& buttonlike_rules_of(Node node);
/// A receptor in `state` that sends along the set which its node's mounting picks, such as `buttonlike_rules_of`.
Receptor facing_receptor(PowerState state, const FlatRules& (*rules_for)(Node node));

/// The rules of every group in order; a flat list as it is.
FlatRules flatten_rules(const RuleList& rules);
/// The first group that holds the rule, or an empty list.
const FlatRules& rule2meta(const CircuitRule& rule, const Metarules& groups);
/// The bit of the first group that holds the rule, from 1; nothing when none does.
std::optional<int> rule2bit(const CircuitRule& rule, const Metarules& groups);

/// The number of a multi-part conductor's name: its place in `states`, from 0. A name missing from the list is a
/// fault of its node family and throws `ModError`.
int state_number(std::string_view name, const std::vector<std::string>& states);
/// Bit 1 is the lowest.
bool get_bit(unsigned number, int bit);
unsigned set_bit(unsigned number, int bit, bool value);

}  // namespace terravox
