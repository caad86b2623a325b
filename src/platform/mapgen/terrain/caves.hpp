#pragma once

#include <optional>

#include "platform/mapgen/canvas.hpp"

namespace terravox {

/// Winding tunnels at every depth, some of which open to the sky; caverns and lava lakes further down.
/// They take only ground material.
class Caves {
 public:
  Caves(std::uint64_t world_seed, ItemTable& items);

  void carve(Canvas& canvas) const;

 private:
  void carve_hollows(Canvas& canvas, const NodeArea& underground) const;
  void pour_lava_lake(Canvas& canvas, NodePos region) const;

  /// A tunnel runs where both of these are near zero.
  NoiseSource tunnel_width_;
  NoiseSource tunnel_height_;
  NoiseSource caverns_;
  std::uint64_t lake_seed_;
  ContentId stone_;
  std::optional<ContentId> lava_;
};

}  // namespace terravox
