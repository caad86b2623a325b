#pragma once

#include "platform/map/map.hpp"

namespace terravox {

/// Whether it is bright enough there, right now, for trees, plants and grass to grow.
inline bool has_growth_light(const Map& map, NodePos pos) {
  constexpr int min_growth_light = 13;
  return map.node_light_level(pos).value_or(0) >= min_growth_light;
}

}  // namespace terravox
