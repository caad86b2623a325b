#pragma once

#include <chrono>

namespace terravox {

/// Decides how many of a crew's helpers to wake for its next batch, from whether the batches before ended sooner than
/// the calling thread alone would have ended them. Where other programs leave no core to spare, a woken helper takes
/// the caller's core, or loses its own in the middle of a task, or the caller, asleep at the end of the batch, waits
/// for a core after the last helper has finished: the batch then takes longer than all its threads worked on it. After
/// such a batch the crew wakes half as many helpers for a while, longer each time it happens again, and then tries
/// twice as many once more.
class CrewPacing {
 public:
  explicit CrewPacing(int most_helpers) : most_helpers_(most_helpers), helpers_(most_helpers) {}

  /// The helpers to wake for the next batch.
  int helpers() const { return helpers_; }

  /// After a batch that woke helpers: the processor time that all its threads spent on it, and the time that passed.
  void shared(std::chrono::nanoseconds worked, std::chrono::nanoseconds passed);
  /// After a batch that the calling thread took alone, since the crew woke no helper.
  void went_alone() { count_down(); }

 private:
  void slow_down();
  void count_down();

  const int most_helpers_;
  int helpers_;
  /// Batches to run with fewer helpers after the next batch that takes too long, before trying more again.
  int hold_batches_ = 4;
  int batches_left_ = 0;
};

}  // namespace terravox
