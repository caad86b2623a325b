#pragma once

#include <functional>
#include <optional>
#include <string>

#include "builtin/game.hpp"
#include "mods/protocols/circuit_spec.hpp"
#include "platform/items/definitions/node_type_def.hpp"

namespace terravox {

/// Marks one of a pair of node types named base + "_on" and base + "_off", as an extension of its item definition.
struct CircuitTwin {
  /// Without a leading colon.
  std::string base_name;
  PowerState state = PowerState::off;
};

/// What one state of a twin pair changes in the definition that both share. Groups that it sets replace those of
/// the shared definition.
using TwinChange = std::function<void(NodeTypeDef&)>;

/// Null for a node that is no twin.
const CircuitTwin* circuit_twin_of(Node node);

/// Swaps a twin to the other one, keeping its second byte, metadata and inventory. Gives the new state, or nothing
/// for a node that is no twin.
std::optional<PowerState> flipstate(Game& game, NodePos pos, Node node);

/// Moves a node with its metadata: the old position is left empty.
void move_node(Game& game, NodePos pos, NodePos new_pos);

}  // namespace terravox
