#pragma once

#include "platform/platform.hpp"
#include "support/geometry/vec3.hpp"

namespace terravox {

/// Where the flowing liquid at a position carries things: a horizontal unit vector, or zero where the pulls cancel.
Vec3 flow_direction(const Map& map, Vec3 position);

}  // namespace terravox
