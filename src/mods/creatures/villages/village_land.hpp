#pragma once

#include <vector>

#include "support/geometry/node_area.hpp"

namespace terravox {

/// The land that the build of a village in the chunk is likely to read, guessed from the chunk's height map as it
/// passes the gate, likeliest first. The generator's workers can make it during the two seconds before the build,
/// which then finds it made rather than generating it within its step; what the guess misses is made when the build
/// reads it, and the village and the world come out the same either way. Nothing for a height map short of the
/// chunk.
std::vector<NodeArea> guess_village_land(const NodeArea& chunk, const std::vector<int>& height_map, int water_level);

}  // namespace terravox
