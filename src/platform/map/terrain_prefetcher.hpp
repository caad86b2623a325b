#pragma once

#include <vector>

#include "platform/map/block_pos.hpp"
#include "platform/platform.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

class BlockSupply;

/// Tells the generator which chunks the players are heading for, so that no step has to wait for terrain.
/// It goes by where they have been, not by their velocity, so that riding counts and jumping does not.
class TerrainPrefetcher {
 public:
  TerrainPrefetcher(Platform& platform, const BlockSupply& supply, int active_range);

  void step(double seconds);

 private:
  struct Track {
    PlayerHandle player;
    Vec3 position;
    BlockPos destination;
  };

  Track follow(PlayerHandle player);
  void prefetch_way(BlockPos from, BlockPos to);

  Platform& platform_;
  const BlockSupply& supply_;
  int active_range_;
  double seconds_to_next_look_ = 0;
  std::vector<Track> tracks_;
};

}  // namespace terravox
