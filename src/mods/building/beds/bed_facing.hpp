#pragma once

#include <array>

#include "platform/map/map.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// Which way a bed lies. A facing above 3 (a screwdriver can set one) counts as its remainder by 4.
struct BedFacing {
  int facing = 0;
  /// How one who is in the bed looks: towards its foot.
  double yaw = 0;
  /// From the bed's own cell into the cell that its model reaches.
  NodePos along;
};

BedFacing bed_facing(int param2);

/// The cell that a bed reaches, from its own, by its facing 0..3.
std::array<NodePos, 4> bed_reach();

inline BedFacing bed_facing_at(const Map& map, NodePos bed) {
  return bed_facing(map.read_node(bed).param2);
}

}  // namespace terravox
