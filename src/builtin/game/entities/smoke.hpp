#pragma once

#include "support/geometry/vec3.hpp"

namespace terravox {

class Effects;

/// The small rising puff shown where something burns away: a dropped item in lava, a node taken by fire.
void puff_of_smoke(Effects& effects, Vec3 at);

}  // namespace terravox
