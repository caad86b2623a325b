#pragma once

#include "platform/items/definitions/node_look.hpp"

namespace terravox {

/// One box over the node's full width and depth, `height` node lengths tall from `shift` above the node's floor:
/// `slab_y(2)` reaches through the cell above, `slab_y(0.5, 0.5)` is the node's upper half.
inline NodeBoxes slab_y(double height, double shift = 0) {
  constexpr double half = 0.5;
  return NodeBoxes::fixed({Box(-half, -half + shift, -half, half, -half + shift + height, half)});
}

}  // namespace terravox
