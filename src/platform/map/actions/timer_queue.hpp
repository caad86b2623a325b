#pragma once

#include <cstdint>

#include "platform/map/actions/timer_heap.hpp"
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

  /// A block that goes idle needs no call: its timers' entries go stale, and those of its next activation are new.
  void block_activated(MapBlock& block);

  /// Each timer fires at most once in a call, however short its timeout.
  void fire_due();
  void fire_due_in(BlockPos pos);

 private:
  bool is_due(double due_at) const;
  void queue(ArmedTimer& timer, NodePos pos);
  /// Whether the entry stands for the timer there, as armed now in an active block.
  bool is_current(const QueuedTimer& entry) const;
  void prefetch_data_outline(NodePos pos) const;
  void prefetch_data_detail(NodePos pos) const;
  void fire_if_due(NodePos pos);

  Platform& platform_;
  TimerHeap heap_;
  std::uint64_t last_serial_ = 0;
};

}  // namespace terravox
