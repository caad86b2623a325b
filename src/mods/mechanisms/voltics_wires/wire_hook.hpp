#pragma once

#include <string>

#include "builtin/game.hpp"
#include "mods/protocols/circuit_spec.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// Marks a node type as a wire, as an extension of its item definition. Wires join wires in every direction, whatever
/// their shape.
struct VolticWire {};

bool is_wire(Node node);

/// "voltics:wire_" + the shape's id + "_" + the state.
std::string wire_name(std::string_view id, PowerState state);

/// Gives wires the shape of the circuit nodes around them.
class WireHook {
 public:
  explicit WireHook(Game& game) : game_(game) {}

  /// For a node just placed at `pos`, or just dug from it: the wire there and the wires around it along the node's
  /// rules take their shapes anew.
  void operator()(NodePos pos, Node node) const;

  /// Whether the node at `neighbour` joins the wire at `wire`: a wire always does, another circuit node when one of
  /// its rules points at the wire.
  bool connects(NodePos neighbour, NodePos wire) const;
  /// Writes the wire at `pos` in the shape of its joins, keeping its state. Nothing else of the old node stays.
  void reshape(NodePos pos) const;

 private:
  Game& game_;
};

}  // namespace terravox
