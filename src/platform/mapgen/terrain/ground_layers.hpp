#pragma once

#include "platform/mapgen/canvas.hpp"

namespace terravox {

/// The water of the seas, and the height of their surface.
struct Sea {
  ContentId water;
  int level;
};

/// Fills each column with its biomes' stone, soil, water and ice.
void lay_ground(Canvas& canvas, const BiomeTable& biomes, Sea sea);

/// Covers the ground, and every full cube above it that has air on top, with the biome's dust.
void lay_dust(Canvas& canvas, const BiomeTable& biomes);

}  // namespace terravox
