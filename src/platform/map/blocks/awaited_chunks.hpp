#pragma once

#include <deque>
#include <optional>

#include "platform/map/block_pos.hpp"
#include "platform/platform.hpp"

namespace terravox {

/// The chunks that players are nearing, which the generator's workers make meanwhile.
///
/// A chunk is taken into the map a fixed game time after it was ordered, and never because a worker happens to have
/// finished. So a step does not wait for terrain, and the world does not depend on how fast the machine is.
class AwaitedChunks {
 public:
  explicit AwaitedChunks(Platform& platform) : platform_(platform) {}

  bool holds(BlockPos block) const;
  void order_chunk_of(BlockPos block);
  /// The block for which the oldest chunk was ordered, once its time has come.
  std::optional<BlockPos> take_due();

 private:
  struct Order {
    NodeArea chunk;
    BlockPos block;
    double due_at = 0;
  };

  Platform& platform_;
  std::deque<Order> orders_;
};

}  // namespace terravox
