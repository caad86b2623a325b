/*
 * Turns circuit rules, nodes and power states into plain values and back. Reading is strict: one
 * bad entry makes a whole list or node read as nothing, though a few absent fields have defaults.
 * Writers and readers share their field names, so a change on one side needs the same change on
 * the other. Flat lists are read by flat_from_value, which rules_from_value also uses for each
 * group.
 */
#include "mods/mechanisms/voltic/action_values.hpp"

#include <array>
#include <cmath>

#include "support/text/numbers.hpp"

namespace terravox {
namespace {

/// The fields of a table under `keys`, which must be in ascending order, found in one pass over its sorted fields;
/// nothing for each key that it lacks. Actions are read back at every step, and this is most of their reading.
template <std::size_t count>
std::array<const Value*, count> fields_named(const Value& table, const std::array<std::string_view, count>& keys) {
  // Found pointers lead into the table and the others here, so the result is valid no longer than
  // the table.
  static const Value nothing;
  std::array<const Value*, count> found;
  found.fill(&nothing);
  std::size_t next = 0;
  for (const ValueField& field : table.fields()) {
    const auto* name = std::get_if<std::string>(&field.key);
    if (!name) continue;
    while (next < count && keys[next] < *name) ++next;
    // Every key is found or passed, so the remaining fields cannot matter.
    if (next == count) break;
    if (keys[next] == *name) found[next++] = &field.value;
  }
  return found;
}

std::optional<int> coordinate(const Value& value) {
  const std::optional<double> number = value.number();
  // NaN and infinity have no nearest whole number, so they are refused before the conversion to
  // int.
  if (!number || !std::isfinite(*number)) return std::nullopt;
  return nearest_coordinate(*number);
}

std::optional<FlatRules> flat_from_value(const Value& value) {
  if (!value.is_table()) return std::nullopt;
  FlatRules rules;
  for (const Value& item : value.items()) {
    const std::optional<CircuitRule> rule = rule_from_value(item);
    // One bad rule refuses the list, rather than leaving a shorter one.
    if (!rule) return std::nullopt;
    rules.push_back(*rule);
  }
  return rules;
}

Value flat_value(const FlatRules& rules) {
  std::vector<Value> items;
  items.reserve(rules.size());
  for (const CircuitRule& rule : rules) items.push_back(rule_value(rule));
  return Value::list(std::move(items));
}

std::optional<std::uint8_t> byte_from_value(const Value& value) {
  const std::optional<int> number = value.integer();
  // So 255 passes, while 256 and -1 give nothing instead of wrapping to 0 and 255.
  if (!number || *number < 0 || *number > 255) return std::nullopt;
  return static_cast<std::uint8_t>(*number);
}

}  // namespace

Value rule_value(const CircuitRule& rule) {
  Value value = Value::record({{"x", rule.offset.x}, {"y", rule.offset.y}, {"z", rule.offset.z}});
  // Left out when empty; rule_from_value reads a missing name as empty.
  if (!rule.name.empty()) value.set("name", rule.name);
  return value;
}

std::optional<CircuitRule> rule_from_value(const Value& value) {
  const auto [name, x_value, y_value, z_value] = fields_named<4>(value, {"name", "x", "y", "z"});
  const auto x = coordinate(*x_value);
  const auto y = coordinate(*y_value);
  const auto z = coordinate(*z_value);
  if (!x || !y || !z) return std::nullopt;
  return CircuitRule{{*x, *y, *z}, std::string(name->text().value_or(""))};
}

Value rules_value(const RuleList& rules) {
  if (const auto* flat = std::get_if<FlatRules>(&rules)) return flat_value(*flat);

  // No groups give an empty list, which rules_from_value reads back as a flat one.
  std::vector<Value> groups;
  for (const FlatRules& group : std::get<Metarules>(rules)) groups.push_back(flat_value(group));
  return Value::list(std::move(groups));
}

std::optional<RuleList> rules_from_value(const Value& value) {
  if (!value.is_table()) return std::nullopt;
  // A flat list is known by its first entry having an x.
  if (value.items().empty() || !value.items()[0]["x"].is_nothing()) return flat_from_value(value);

  // Reached, for example, by a list holding one group of two rules: its first entry is a table of
  // rules and has no x.
  Metarules groups;
  for (const Value& item : value.items()) {
    std::optional<FlatRules> group = flat_from_value(item);
    if (!group) return std::nullopt;
    groups.push_back(std::move(*group));
  }
  return groups;
}

Value node_value(Node node) {
  return Value::record({{"name", node.name()}, {"param1", node.param1}, {"param2", node.param2}});
}

std::optional<Node> node_from_value(const Value& value, ItemTable& items) {
  const auto [name_value, param1_value, param2_value] = fields_named<3>(value, {"name", "param1", "param2"});
  const std::optional<std::string_view> name = name_value->text();
  if (!name || name->size() > max_item_name_bytes) return std::nullopt;

  // An absent byte counts as 0, but one that is present and out of range refuses the node.
  const auto param1 = byte_from_value(param1_value->is_nothing() ? Value(0) : *param1_value);
  const auto param2 = byte_from_value(param2_value->is_nothing() ? Value(0) : *param2_value);
  if (!param1 || !param2) return std::nullopt;

  Node node = items.make_node(*name, *param2);
  node.param1 = *param1;
  return node;
}

Value power_state_value(PowerState state) {
  return Value(power_state_text(state));
}

std::optional<PowerState> power_state_from_value(const Value& value) {
  const std::optional<std::string_view> text = value.text();
  // A value that is no text compares unequal to both words and so gives nothing.
  if (text == "on") return PowerState::on;
  if (text == "off") return PowerState::off;
  return std::nullopt;
}

}  // namespace terravox
