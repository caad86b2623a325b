#pragma once

#include <optional>
#include <vector>

#include "platform/mapgen/canvas.hpp"
#include "platform/mapgen/node_names.hpp"

namespace terravox {

/// An ore entry, ready to be placed.
class Ore {
 public:
  /// `index` is its place among the ores, which keeps its draws apart from theirs.
  Ore(const OreDef& definition, std::uint64_t world_seed, std::size_t index, const BiomeTable& biomes,
      ItemTable& items);

  void place(Canvas& canvas) const;
  /// Whether it could appear in the area even if that held nothing but air.
  bool may_float_in(const NodeArea& area) const;

 private:
  NodeArea within_heights(const NodeArea& area) const;
  bool may_replace(const Canvas& canvas, NodePos pos) const;

  void place_band(Canvas& canvas, const NodeArea& target) const;
  void place_clusters_of_block(Canvas& canvas, const NodeArea& target, BlockPos block) const;
  void scatter(Canvas& canvas, const NodeArea& target, const NodeArea& cluster, SeededRandom random) const;
  void shape_blob(Canvas& canvas, const NodeArea& target, const NodeArea& cluster) const;

  OreDef definition_;
  std::uint64_t seed_;
  ContentId node_;
  ContentSet hosts_;
  std::vector<bool> biomes_;
  std::optional<NoiseSource> noise_;
};

}  // namespace terravox
