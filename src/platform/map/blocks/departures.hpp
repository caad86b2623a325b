#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/map/block_pos.hpp"
#include "support/sort_runs.hpp"

namespace terravox {

/// Blocks by the game time at which to look at them again, soonest first, and by position among equal times.
///
/// A large world holds a reminder for every loaded block, and many fall due in each step. A heap of them would
/// outgrow the processor's cache, and every removal would wait for memory at each of its levels. Here the reminders
/// are kept in slices of a quarter of a second. A slice only gathers its reminders until it is the soonest; then it is
/// sorted once, and read from the front. It holds a few times, whose blocks mostly come in order, so its runs in
/// order are merged.
class Departures {
 public:
  using Departure = std::pair<double, BlockPos>;

  bool empty() const { return slices_.empty(); }

  void push(double time, BlockPos pos) {
    const auto place = slices_.try_emplace(slice_of(time)).first;
    Slice& slice = place->second;
    if (slice.is_sorted && place == slices_.begin()) {
      // A reminder seldom falls into the slice that is being read.
      slice.reminders.insert(std::lower_bound(unread_of(slice), slice.reminders.end(), Departure{time, pos}),
                             {time, pos});
    } else {
      slice.reminders.emplace_back(time, pos);
      slice.is_sorted = false;
    }
    sort_soonest();
  }

  /// There must be one.
  const Departure& top() const {
    const Slice& soonest = slices_.begin()->second;
    return soonest.reminders[soonest.next];
  }

  void pop() {
    Slice& soonest = slices_.begin()->second;
    if (++soonest.next == soonest.reminders.size()) slices_.erase(slices_.begin());
    sort_soonest();
  }

 private:
  static constexpr double slices_per_second = 4;

  struct Slice {
    std::vector<Departure> reminders;
    /// The first that has not been taken.
    std::size_t next = 0;
    bool is_sorted = false;
  };

  /// Later times never fall into an earlier slice, so the soonest reminder lies in the first one.
  static std::int64_t slice_of(double time) { return static_cast<std::int64_t>(std::floor(time * slices_per_second)); }

  static std::vector<Departure>::iterator unread_of(Slice& slice) {
    return slice.reminders.begin() + static_cast<std::ptrdiff_t>(slice.next);
  }

  void sort_soonest() {
    if (slices_.empty()) return;
    Slice& soonest = slices_.begin()->second;
    if (soonest.is_sorted) return;
    sort_runs(unread_of(soonest), soonest.reminders.end());
    soonest.is_sorted = true;
  }

  std::map<std::int64_t, Slice> slices_;
};

}  // namespace terravox
