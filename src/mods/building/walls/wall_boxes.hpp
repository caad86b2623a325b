#pragma once

#include "support/geometry/box.hpp"

namespace terravox {

/// A box given in sixteenths of a node, whose cell spans -8..8 on each axis.
constexpr Box sixteenths(double x1, double y1, double z1, double x2, double y2, double z2) {
  return Box{x1, y1, z1, x2, y2, z2}.scaled(1.0 / 16);
}

}  // namespace terravox
