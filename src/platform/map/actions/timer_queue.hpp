#pragma once

#include <set>
#include <utility>

#include "platform/map/map_block.hpp"
#include "platform/platform.hpp"

namespace terravox {

/// Keeps the node timers: each lives in its block, and those of active blocks are also queued by due time.
class TimerQueue {
 public:
  explicit TimerQueue(Platform& platform) : platform_(platform) {}

  const ArmedTimer* find(NodePos pos) const;
  double elapsed(const ArmedTimer& timer) const;
  void arm(NodePos pos, double timeout, double elapsed);
  void disarm(NodePos pos);

  void block_activated(const MapBlock& block);
  void block_deactivated(const MapBlock& block);

  /// Each timer fires at most once in a call, however short its timeout.
  void fire_due();
  void fire_due_in(BlockPos pos);

 private:
  using Entry = std::pair<double, NodePos>;

  bool is_due(double due_at) const;
  void fire_if_due(NodePos pos);

  Platform& platform_;
  std::set<Entry> queue_;
};

}  // namespace terravox
