#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "mods/protocols/circuit_spec.hpp"
#include "platform/items/item_table.hpp"
#include "platform/map/node.hpp"
#include "support/records/value.hpp"

namespace terravox {

// The parameters and checks of queued actions are plain values, since they are stored as text. These turn the
// circuit's types into such values and back; a value of the wrong shape reads as nothing.

Value rule_value(const CircuitRule& rule);
std::optional<CircuitRule> rule_from_value(const Value& value);

/// A flat list as a list of rules, a list of groups as a list of lists.
Value rules_value(const RuleList& rules);
/// An empty list is a flat one.
std::optional<RuleList> rules_from_value(const Value& value);

/// The name and both bytes.
Value node_value(Node node);
/// The name need not be registered; aliases resolve.
std::optional<Node> node_from_value(const Value& value, ItemTable& items);

Value power_state_value(PowerState state);

/// The values moved into a list: an initializer list would copy each whole tree.
template <typename... Values>
std::vector<Value> value_list(Values... values) {
  std::vector<Value> list;
  list.reserve(sizeof...(values));
  (list.push_back(std::move(values)), ...);
  return list;
}
std::optional<PowerState> power_state_from_value(const Value& value);

}  // namespace terravox
