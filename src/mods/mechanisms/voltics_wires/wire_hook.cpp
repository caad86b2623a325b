/*
 * Keeps the shape in each wire's node name in step with the circuit nodes around it. A call
 * reshapes the wire at the changed position and those its rules reach; each reshape gathers joins
 * through connects and writes a new name. Reshaping doesn't call the hook again, so a change
 * doesn't run on along the wire.
 */
#include "mods/mechanisms/voltics_wires/wire_hook.hpp"

#include <algorithm>

#include "mods/mechanisms/voltics_wires/wire_shape.hpp"
#include "mods/protocols/circuit_roles.hpp"
#include "mods/protocols/circuit_rules.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

/// A wire's neighbourhood is the default rules whatever its shape, so that it finds neighbours it does not join yet.
FlatRules neighbour_rules(Node node) {
  return is_wire(node) ? default_rules() : get_any_rules(node);
}

}  // namespace

bool is_wire(Node node) {
  const NodeTypeDef* definition = node.definition();
  return definition && definition->item.extensions.find<VolticWire>();
}

std::string wire_name(std::string_view id, PowerState state) {
  return "voltics:wire_" + std::string(id) + "_" + std::string(power_state_text(state));
}

void WireHook::operator()(NodePos pos, Node node) const {
  if (is_wire(game_.map.read_node(pos))) reshape(pos);
  // After digging, the map no longer holds the node, so its rules must come from the argument.
  for (const CircuitRule& rule : neighbour_rules(node)) {
    const NodePos neighbour = pos + rule.offset;
    if (is_wire(game_.map.read_node(neighbour))) reshape(neighbour);
  }
}

bool WireHook::connects(NodePos neighbour, NodePos wire) const {
  const Node node = game_.map.read_node(neighbour);
  if (!circuit_spec_of(node)) return false;
  const FlatRules rules = neighbour_rules(node);
  // A neighbour at +x of the wire joins it if it has the rule (-1, 0, 0).
  return std::ranges::any_of(rules, [&](const CircuitRule& rule) { return neighbour + rule.offset == wire; });
}

void WireHook::reshape(NodePos pos) const {
  WireShape shape;
  for (const CircuitRule& rule : default_rules()) {
    if (!connects(pos + rule.offset, pos)) continue;
    // A neighbour one node down counts as flat; seen from there, this wire is the rising join.
    shape.join(WireShape::direction_of(rule.offset), rule.offset.y == 1);
  }

  // The state lives only in the old name, so it is read before the write.
  const bool is_off = game_.map.read_node(pos).name().find("_off") != std::string::npos;
  game_.map.write_node(pos, wire_name(shape.id(), is_off ? PowerState::off : PowerState::on));
}

}  // namespace terravox
