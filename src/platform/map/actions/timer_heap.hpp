#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "support/function_ref.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// A timer as the queue holds it: when it falls due, where it is, and the serial of the arming that it stands for.
struct QueuedTimer {
  double due_at = 0;
  NodePos pos;
  std::uint64_t serial = 0;
};

/// The queued timers, to be taken soonest first; timers due at once go by their place.
///
/// Those due within a few seconds form a heap of four children to an entry, and the later ones, such as a field's
/// crops, wait unordered until the heap's reach comes near them: a heap of all of them would be deep, and every step
/// that takes from it would walk the whole depth through memory that the step has long left. An entry is never taken
/// out early: a timer that is stopped or armed anew, or whose block goes idle, leaves its entry behind, and whoever
/// takes it tells by the serial whether it still stands for a timer. Such stale entries are swept out once there are
/// twice as many entries as after the last sweep.
class TimerHeap {
 public:
  std::size_t size() const { return soon_.size() + later_.size(); }

  void push(const QueuedTimer& timer);
  /// The soonest entry, if it is due at `until`.
  std::optional<QueuedTimer> pop_due(double until);

  /// Keeps only the entries that still stand for a timer, if they have grown enough to be worth the walk.
  void sweep_if_grown(FunctionRef<bool(const QueuedTimer&)> is_current);

 private:
  void reach_beyond(double until);

  /// Every entry due before the horizon, as a heap.
  std::vector<QueuedTimer> soon_;
  std::vector<QueuedTimer> later_;
  double horizon_ = 0;
  std::size_t size_after_sweep_ = 0;
};

}  // namespace terravox
