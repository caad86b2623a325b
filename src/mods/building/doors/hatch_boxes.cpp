#include "mods/building/doors/hatch_boxes.hpp"

namespace terravox {

NodeBoxes sixteenths(std::initializer_list<Box> boxes) {
  constexpr double sixteenth = 1.0 / 16;
  std::vector<Box> scaled;
  for (const Box& box : boxes) scaled.push_back(box.scaled(sixteenth));
  return NodeBoxes::fixed(std::move(scaled));
}

/// Three bars along x, two rails along z, and the cross-piece between the bars, lying at the bottom.
NodeBoxes closed_trapdoor_shape() {
  return sixteenths({{-6, -8, 5, 6, -6, 8},
                     {-5, -8, -2, 5, -6, 2},
                     {-6, -8, -8, 6, -6, -5},
                     {-8, -8, -8, -5, -6, 8},
                     {5, -8, -8, 8, -6, 8},
                     {-2, -8, 2, 2, -6, 5},
                     {-2, -8, -5, 2, -6, -2}});
}

/// The same hatch standing at the back of the cell.
NodeBoxes open_trapdoor_shape() {
  return sixteenths({{-5, 5, 6, 5, 8, 8},
                     {-5, -2, 6, 5, 2, 8},
                     {-5, -8, 6, 5, -5, 8},
                     {-8, -8, 6, -5, 8, 8},
                     {5, -8, 6, 8, 8, 8},
                     {-2, 2, 6, 2, 5, 8},
                     {-2, -5, 6, 2, -2, 8}});
}

NodeBoxes closed_trapdoor_outline() {
  return sixteenths({{-8, -8, -8, 8, -6, 8}});
}

NodeBoxes open_trapdoor_outline() {
  return sixteenths({{-8, -8, 6, 8, 8, 8}});
}

/// Two posts, two centre stiles, and the upper and lower rails of both leaves.
NodeBoxes closed_gate_shape() {
  return sixteenths({{-8, -3, -1, -6, 8, 1},
                     {6, -3, -1, 8, 8, 1},
                     {-2, -2, -1, 0, 7, 1},
                     {0, -2, -1, 2, 7, 1},
                     {-6, 4, -1, -2, 7, 1},
                     {-6, -2, -1, -2, 1, 1},
                     {2, 4, -1, 6, 7, 1},
                     {2, -2, -1, 6, 1, 1}});
}

NodeBoxes closed_gate_outline() {
  return sixteenths({{-8, -3, -1, 8, 8, 1}});
}

NodeBoxes closed_gate_collision() {
  return sixteenths({{-8, -3, -1, 8, 16, 1}});
}

/// The posts, and the leaves swung back beside them, which leaves the passage between the posts free.
NodeBoxes open_gate_shape() {
  return sixteenths({{-8, -3, -1, -6, 8, 1},
                     {6, -3, -1, 8, 8, 1},
                     {-8, 4, 1, -6, 7, 6},
                     {-8, -2, 1, -6, 1, 6},
                     {6, 4, 1, 8, 7, 8},
                     {6, -2, 1, 8, 1, 8},
                     {-8, -2, 6, -6, 7, 8},
                     {6, 1, 6, 8, 4, 8}});
}

NodeBoxes open_gate_outline() {
  return sixteenths({{-8, -3, -1, -6, 8, 8}, {6, -3, -1, 8, 8, 8}});
}

}  // namespace terravox
