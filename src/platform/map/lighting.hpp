#pragma once

#include <memory>
#include <span>

#include "platform/map/block_cells.hpp"
#include "platform/map/node.hpp"
#include "platform/platform.hpp"

namespace terravox {

class LightSpreader;

/// The light at a node, from 0 to 15, with its daylight dimmed for the time of day.
int blended_light_level(Node node, double day_fraction);

/// Lights a freshly generated area by itself; `cells` is in the order of `RegionIndexer`. It is pure, so that a worker
/// thread can run it. `sunlit_columns` tells for each column, x fastest, whether the sun reaches its top.
void light_generated_area(const NodeArea& area, std::span<NodeCell> cells, std::span<const NodeTraits> traits,
                          std::span<const std::uint8_t> sunlit_columns);

/// Keeps the day and the night light of the loaded blocks right.
class Lighting {
 public:
  explicit Lighting(Platform& platform);
  ~Lighting();

  /// The map holds the new node already, with the old node's light byte.
  void node_changed(NodePos pos, NodeCell old_cell);

  /// Mends the light where whole blocks, each lit before, have come to lie beside other loaded blocks.
  void join_blocks(const NodeArea& area);

  /// Loads the area and lights it from scratch. False when a block could not be loaded, or there are too many.
  bool recompute_area_light(const NodeArea& area);

 private:
  Platform& platform_;
  std::unique_ptr<LightSpreader> spreader_;
};

}  // namespace terravox
