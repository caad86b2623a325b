#pragma once

#include <span>
#include <vector>

#include "platform/map/block_pos.hpp"

namespace terravox {

/// Sorts the work of a round of light into regions that share no cell, so that each region can be walked to its end
/// while its blocks are still in the cache. Changes in different regions lie more than twice as far apart along x or
/// z as any light runs sideways, so a region's walk reads and writes the same cells whether the others have been
/// walked or not; sunlight runs straight down any distance, hence no bound on y.
class LightRegions {
 public:
  /// The blocks of the entries, in the order of the entries.
  explicit LightRegions(std::span<const BlockPos> blocks);

  int region_count() const { return static_cast<int>(region_starts_.size()) - 1; }
  /// The indices of the entries in a region, in their order. The regions are numbered in the order in which their
  /// first entries come.
  std::span<const int> entries_of(int region) const {
    return std::span(entries_).subspan(region_starts_[region], region_starts_[region + 1] - region_starts_[region]);
  }

 private:
  std::vector<int> entries_;
  std::vector<int> region_starts_;
};

}  // namespace terravox
