#include "mods/creatures/villages/village_land.hpp"

#include <algorithm>
#include <cstdlib>

#include "mods/creatures/villages/planning/site_planner.hpp"
#include "mods/creatures/villages/planning/surface_search.hpp"
#include "mods/creatures/villages/village_gate.hpp"
#include "platform/map/block_pos.hpp"

namespace terravox {
namespace {

/// Water this close to a side of the chunk is taken to go on into the land beyond it, as a fraction of the edge.
constexpr int shore_fraction = 4;

/// What the chunk's height map tells of the land around its village.
class HeightMapView {
 public:
  HeightMapView(const NodeArea& chunk, const std::vector<int>& height_map, int water_level)
      : chunk_(chunk), height_map_(height_map), water_level_(water_level) {}

  int ground_at(int x, int z) const {
    const int edge = chunk_.extent().x;
    return height_map_[static_cast<std::size_t>((z - chunk_.min.z) * edge + (x - chunk_.min.x))];
  }

  /// Ground below the chunk counts as under water: a village's chunk reaches up above the water.
  bool is_under_water(int ground) const { return ground < water_level_ || ground == -world_limit; }

  /// Looks only at the columns of the area, whatever its heights.
  bool holds_water_within(const NodeArea& area) const {
    const NodeArea columns{{area.min.x, chunk_.min.y, area.min.z}, {area.max.x, chunk_.min.y, area.max.z}};
    bool found = false;
    columns.clipped_to(chunk_).for_each_column([&](int x, int z) { found = found || is_under_water(ground_at(x, z)); });
    return found;
  }

  int lowest_ground() const {
    int lowest = world_limit;
    chunk_.for_each_column([&](int x, int z) {
      if (std::abs(ground_at(x, z)) != world_limit) lowest = std::min(lowest, ground_at(x, z));
    });
    return lowest;
  }

 private:
  const NodeArea& chunk_;
  const std::vector<int>& height_map_;
  int water_level_;
};

/// The four columns of chunks beside the chunk, as far as the area reaches into them.
std::vector<NodeArea> side_columns(const NodeArea& chunk, const NodeArea& area) {
  const int edge = chunk.extent().x;
  std::vector<NodeArea> sides;
  for (const NodePos offset : {NodePos{edge, 0, 0}, NodePos{-edge, 0, 0}, NodePos{0, 0, edge}, NodePos{0, 0, -edge}}) {
    const NodeArea beside{{chunk.min.x + offset.x, area.min.y, chunk.min.z + offset.z},
                          {chunk.max.x + offset.x, area.max.y, chunk.max.z + offset.z}};
    sides.push_back(beside.clipped_to(area));
  }
  return sides;
}

}  // namespace

/// A search over water runs its whole reach: a ring point's down from the layer where it starts, and a path's up from
/// the centre's height, where it starts in the water. Trees too send paths upward.
std::vector<NodeArea> guess_village_land(const NodeArea& chunk, const std::vector<int>& height_map, int water_level) {
  const auto columns = static_cast<std::size_t>(chunk.extent().x) * chunk.extent().z;
  if (height_map.size() < columns) return {};

  const HeightMapView land(chunk, height_map, water_level);
  const NodePos middle = chunk_centre(chunk);
  const int ground = land.ground_at(middle.x, middle.z);
  const int reach = surface_search_reach - 1;

  // The centre's search looks down from the top of the chunk. Through water it seldom finds ground, and then the
  // village reads nothing more.
  if (land.is_under_water(ground)) {
    return {{{middle.x, chunk.max.y - reach, middle.z}, {middle.x, chunk.max.y, middle.z}}};
  }

  const NodeArea layer = ring_start_layer({middle.x, ground, middle.z});
  const NodeArea full_height{{layer.min.x, layer.min.y - reach, layer.min.z},
                             {layer.max.x, ground + reach, layer.max.z}};
  const NodeArea own_column = full_height.clipped_to(
      {{chunk.min.x, full_height.min.y, chunk.min.z}, {chunk.max.x, full_height.max.y, chunk.max.z}});
  std::vector<NodeArea> guess{layer, own_column.between_heights(layer.max.y, full_height.max.y)};
  if (land.holds_water_within(chunk)) guess.push_back(own_column.between_heights(full_height.min.y, chunk.min.y));
  guess.push_back({{layer.min.x, land.lowest_ground(), layer.min.z}, layer.max});

  const int shore = chunk.extent().x / shore_fraction;
  for (const NodeArea& side : side_columns(chunk, full_height)) {
    if (land.holds_water_within(side.grown_by({shore, 0, shore}))) guess.push_back(side);
  }
  return guess;
}

}  // namespace terravox
