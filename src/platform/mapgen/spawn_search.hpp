#pragma once

#include "platform/platform.hpp"
#include "support/geometry/vec3.hpp"

namespace terravox {

struct GenerationPlan;

/// The feet of a player on dry land near the origin: among trees where there are any, and clear of whatever stands
/// in the map now.
Vec3 search_spawn_position(Platform& platform, const GenerationPlan& plan);

}  // namespace terravox
