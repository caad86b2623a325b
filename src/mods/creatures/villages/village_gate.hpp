#pragma once

#include <optional>
#include <vector>

#include "mods/creatures/villages/village_records.hpp"
#include "support/geometry/node_area.hpp"

namespace terravox {

/// A village needs ground no steeper than this across the middle of its chunk.
inline constexpr int max_height_difference = 12;
/// Between a chunk's centre and any village centre, in three dimensions.
inline constexpr double min_village_distance = 500;
/// Between the starts of two villages.
inline constexpr int min_seconds_between_villages = 120;

/// The highest ground minus the lowest over the middle of the chunk: from a quarter of its edge to three quarters,
/// one column more along x than rows along z. A column without ground gives more than any village allows. Nothing
/// when the height map lacks values there.
std::optional<int> window_height_difference(const std::vector<int>& height_map, const NodeArea& chunk);

/// The centre of the chunk, half its edge in from its maximum corner.
NodePos chunk_centre(const NodeArea& chunk);

/// False when a recorded village centre lies closer than `min_village_distance`.
bool is_far_from_villages(const VillageCentres& centres, NodePos pos);

}  // namespace terravox
