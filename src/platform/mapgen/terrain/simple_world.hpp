#pragma once

#include <vector>

#include "platform/mapgen/generation_defs.hpp"

namespace terravox {

// What the simple generator has in place of registered biomes, all of it made of "mapgen_" aliases.

std::vector<BiomeDef> simple_world_biomes(int water_level);
std::vector<DecorationEntry> simple_world_plants();

}  // namespace terravox
