/*
 * Finds a node's twin mark through its type definition, swaps twins by building the other one's
 * name, and moves nodes along with their metadata.
 */
#include "mods/mechanisms/voltic/circuit_twins.hpp"

#include "platform/map/map.hpp"

namespace terravox {

const CircuitTwin* circuit_twin_of(Node node) {
  const NodeTypeDef* definition = node.definition();
  return definition ? definition->item.extensions.find<CircuitTwin>() : nullptr;
}

std::optional<PowerState> flipstate(Game& game, NodePos pos, Node node) {
  const CircuitTwin* twin = circuit_twin_of(node);
  if (!twin) return std::nullopt;

  const PowerState new_state = twin->state == PowerState::on ? PowerState::off : PowerState::on;
  // A mark of "lamp" and on writes "lamp_off".
  game.map.exchange_node(pos, twin->base_name + "_" + std::string(power_state_text(new_state)), node.param2);
  return new_state;
}

void move_node(Game& game, NodePos pos, NodePos new_pos) {
  const Node node = game.map.read_node(pos);
  // Taken out before the clearing, and put back only once the node stands at its new position.
  ExportedMetadata metadata = game.map.node_metadata_at(pos).meta_export();
  game.map.clear_node(pos);
  game.map.write_node(new_pos, node);
  game.map.node_metadata_at(new_pos).meta_import(std::move(metadata));
}

}  // namespace terravox
