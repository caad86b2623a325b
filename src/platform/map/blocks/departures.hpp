#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/map/block_pos.hpp"

namespace terravox {

/// Blocks by the game time at which to look at them again, soonest first, and by position among equal times.
///
/// A large world holds a reminder for every loaded block, and many fall due in each step. One heap of them all would
/// outgrow the processor's cache, and every removal would wait for memory at each of its levels. Here the reminders
/// are kept in small heaps, one for each quarter of a second, and the soonest heap is the only one that removals read.
class Departures {
 public:
  using Departure = std::pair<double, BlockPos>;

  bool empty() const { return heaps_.empty(); }

  void push(double time, BlockPos pos) {
    std::vector<Departure>& heap = heaps_[slice_of(time)];
    heap.emplace_back(time, pos);
    std::ranges::push_heap(heap, std::greater<>{});
  }

  /// There must be one.
  const Departure& top() const { return heaps_.begin()->second.front(); }

  void pop() {
    const auto soonest = heaps_.begin();
    std::ranges::pop_heap(soonest->second, std::greater<>{});
    soonest->second.pop_back();
    if (soonest->second.empty()) heaps_.erase(soonest);
  }

 private:
  static constexpr double slices_per_second = 4;

  /// Later times never fall into an earlier slice, so the soonest reminder lies in the first heap.
  static std::int64_t slice_of(double time) { return static_cast<std::int64_t>(std::floor(time * slices_per_second)); }

  std::map<std::int64_t, std::vector<Departure>> heaps_;
};

}  // namespace terravox
