#pragma once

#include "platform/items/definitions/node_look.hpp"

namespace terravox {

/// The boxes of trapdoors and fence gates at facing 0, where x runs from left to right and z from front to back.
NodeBoxes closed_trapdoor_shape();
NodeBoxes open_trapdoor_shape();
NodeBoxes closed_trapdoor_outline();
NodeBoxes open_trapdoor_outline();

NodeBoxes closed_gate_shape();
NodeBoxes closed_gate_outline();
/// Half a node above the cell, so that nothing steps over a closed gate.
NodeBoxes closed_gate_collision();
NodeBoxes open_gate_shape();
NodeBoxes open_gate_outline();

/// Boxes given in sixteenths of a node, whose cell spans -8 to 8 on each axis.
NodeBoxes sixteenths(std::initializer_list<Box> boxes);

}  // namespace terravox
