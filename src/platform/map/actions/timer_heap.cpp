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

/// Each entry of the heap has up to this many below it: half as deep as a heap of two, so that taking a timer waits
/// on fewer lines of memory, and each entry's children share two lines.
constexpr std::size_t children_per_entry = 4;

bool is_later(const QueuedTimer& a, const QueuedTimer& b) {
  return std::tie(a.due_at, a.pos) > std::tie(b.due_at, b.pos);
}

/// The soonest timer lies on top, and none lies above one that is due before it.
void sift_up(std::vector<QueuedTimer>& heap, std::size_t place) {
  const QueuedTimer moving = heap[place];
  while (place > 0) {
    const std::size_t parent = (place - 1) / children_per_entry;
    if (!is_later(heap[parent], moving)) break;
    heap[place] = heap[parent];
    place = parent;
  }
  heap[place] = moving;
}

void sift_down(std::vector<QueuedTimer>& heap, std::size_t place) {
  const QueuedTimer moving = heap[place];
  while (true) {
    const std::size_t first = place * children_per_entry + 1;
    if (first >= heap.size()) break;
    const std::size_t end = std::min(first + children_per_entry, heap.size());
    std::size_t soonest = first;
    for (std::size_t child = first + 1; child < end; ++child) {
      if (is_later(heap[soonest], heap[child])) soonest = child;
    }
    if (!is_later(moving, heap[soonest])) break;
    heap[place] = heap[soonest];
    place = soonest;
  }
  heap[place] = moving;
}

void push_onto(std::vector<QueuedTimer>& heap, const QueuedTimer& timer) {
  heap.push_back(timer);
  sift_up(heap, heap.size() - 1);
}

QueuedTimer pop_from(std::vector<QueuedTimer>& heap) {
  const QueuedTimer top = heap.front();
  heap.front() = heap.back();
  heap.pop_back();
  if (!heap.empty()) sift_down(heap, 0);
  return top;
}

void make_heap(std::vector<QueuedTimer>& heap) {
  if (heap.size() < 2) return;
  for (std::size_t place = (heap.size() - 2) / children_per_entry + 1; place-- > 0;) sift_down(heap, place);
}

}  // namespace

void TimerHeap::push(const QueuedTimer& timer) {
  if (timer.due_at >= horizon_) {
    later_.push_back(timer);
    return;
  }
  push_onto(soon_, timer);
}

std::optional<QueuedTimer> TimerHeap::pop_due(double until) {
  if (until >= horizon_ - heap_reach_seconds / 2) reach_beyond(until);
  if (soon_.empty() || soon_.front().due_at > until) return std::nullopt;

  return pop_from(soon_);
}

void TimerHeap::sweep_if_grown(FunctionRef<bool(const QueuedTimer&)> is_current) {
  if (size() < std::max(least_size_to_sweep, 2 * size_after_sweep_)) return;

  const auto is_stale = [&](const QueuedTimer& timer) { return !is_current(timer); };
  std::erase_if(soon_, is_stale);
  std::erase_if(later_, is_stale);
  make_heap(soon_);
  size_after_sweep_ = size();
}

void TimerHeap::reach_beyond(double until) {
  horizon_ = until + heap_reach_seconds;
  const auto within_reach =
      std::partition(later_.begin(), later_.end(), [&](const QueuedTimer& timer) { return timer.due_at >= horizon_; });
  for (const QueuedTimer& timer : std::span(within_reach, later_.end())) {
    push_onto(soon_, timer);
  }
  later_.erase(within_reach, later_.end());
}

}  // namespace terravox
