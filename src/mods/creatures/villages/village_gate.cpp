/*
 * Supplies the arithmetic that decides whether a chunk suits a village, from its height map, its
 * corners and the centres recorded so far.
 */
#include "mods/creatures/villages/village_gate.hpp"

#include <algorithm>
#include <cstdlib>

#include "platform/map/block_pos.hpp"
#include "support/geometry/vec3.hpp"

namespace terravox {

std::optional<int> window_height_difference(const std::vector<int>& height_map, const NodeArea& chunk) {
  const int edge = chunk.extent().x;
  const int first = edge / 4;
  // An edge of 80 gives rows 20 to 59 and columns 20 to 60.
  const int last_row = 3 * edge / 4 - 1;
  const int last_column = 3 * edge / 4;

  int lowest = world_limit;
  int highest = -world_limit;
  for (int row = first; row <= last_row; ++row) {
    for (int column = first; column <= last_column; ++column) {
      const auto index = static_cast<std::size_t>(row * edge + column);
      if (index >= height_map.size()) return std::nullopt;
      const int height = height_map[index];
      // Either limit marks a column without ground; one such column settles the result at 13.
      if (std::abs(height) == world_limit) return max_height_difference + 1;
      lowest = std::min(lowest, height);
      highest = std::max(highest, height);
    }
  }
  return highest - lowest;
}

NodePos chunk_centre(const NodeArea& chunk) {
  const int half_edge = chunk.extent().x / 2;
  // An edge of 80 and a maximum of 79 give 79 - 40 = 39.
  return chunk.max - NodePos{half_edge, half_edge, half_edge};
}

bool is_far_from_villages(const VillageCentres& centres, NodePos pos) {
  // An empty list passes, and so does a distance of exactly 500.
  return std::ranges::none_of(
      centres, [pos](Vec3 centre) { return vector::distance(centre, pos.center()) < min_village_distance; });
}

}  // namespace terravox
