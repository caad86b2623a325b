#pragma once

#include "platform/mapgen/generated_chunk.hpp"

namespace terravox {

inline constexpr int flat_ground_y = -1;

/// Plain ground up to `flat_ground_y`, and sunlit air above.
GeneratedChunk generate_flat_chunk(const NodeArea& area, ContentId ground);

/// Nothing but sunlit air.
GeneratedChunk generate_sky_chunk(const NodeArea& area);

}  // namespace terravox
