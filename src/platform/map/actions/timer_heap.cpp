#include "platform/map/actions/timer_heap.hpp"

#include <algorithm>
#include <span>
#include <tuple>

namespace terravox {
namespace {

/// How far beyond the time asked for the heap holds every entry. It is renewed once half of that has passed, so the
/// later entries are walked once every 4 s.
constexpr double heap_reach_seconds = 8;
/// Below this, stale entries are cheaper to keep than to sweep.
constexpr std::size_t least_size_to_sweep = 1024;

/// Orders a max-heap so that the soonest timer is on top.
bool is_later(const QueuedTimer& a, const QueuedTimer& b) {
  return std::tie(a.due_at, a.pos) > std::tie(b.due_at, b.pos);
}

}  // namespace

void TimerHeap::push(const QueuedTimer& timer) {
  if (timer.due_at >= horizon_) {
    later_.push_back(timer);
    return;
  }
  soon_.push_back(timer);
  std::ranges::push_heap(soon_, is_later);
}

std::optional<QueuedTimer> TimerHeap::pop_due(double until) {
  if (until >= horizon_ - heap_reach_seconds / 2) reach_beyond(until);
  if (soon_.empty() || soon_.front().due_at > until) return std::nullopt;

  std::ranges::pop_heap(soon_, is_later);
  const QueuedTimer timer = soon_.back();
  soon_.pop_back();
  return timer;
}

void TimerHeap::sweep_if_grown(FunctionRef<bool(const QueuedTimer&)> is_current) {
  if (size() < std::max(least_size_to_sweep, 2 * size_after_sweep_)) return;

  const auto is_stale = [&](const QueuedTimer& timer) { return !is_current(timer); };
  std::erase_if(soon_, is_stale);
  std::erase_if(later_, is_stale);
  std::ranges::make_heap(soon_, is_later);
  size_after_sweep_ = size();
}

void TimerHeap::reach_beyond(double until) {
  horizon_ = until + heap_reach_seconds;
  const auto within_reach =
      std::partition(later_.begin(), later_.end(), [&](const QueuedTimer& timer) { return timer.due_at >= horizon_; });
  for (const QueuedTimer& timer : std::span(within_reach, later_.end())) {
    soon_.push_back(timer);
    std::ranges::push_heap(soon_, is_later);
  }
  later_.erase(within_reach, later_.end());
}

}  // namespace terravox
