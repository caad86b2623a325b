#include "platform/map/actions/timer_heap.hpp"

#include <cmath>
#include <map>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "support/random.hpp"

namespace terravox {
namespace {

// The timers fire in this order, which the world follows: it must be that of one sorted queue of the current timers,
// whatever lies beyond the heap's reach, falls due at once, has gone stale or has been swept.
TEST(TimerHeapTest, GivesTheOrderOfOneQueueAcrossItsReachTiesAndStaleEntries) {
  TimerHeap heap;
  std::set<std::pair<double, NodePos>> queue;
  std::map<NodePos, QueuedTimer> armed;
  const auto is_current = [&](const QueuedTimer& timer) {
    const auto found = armed.find(timer.pos);
    return found != armed.end() && found->second.serial == timer.serial;
  };
  const auto stop = [&](NodePos pos) {
    if (const auto found = armed.find(pos); found != armed.end()) {
      queue.erase({found->second.due_at, pos});
      armed.erase(found);
    }
  };

  SeededRandom random(7);
  std::uint64_t serial = 0;
  double now = 0;
  for (int round = 0; round < 6000; ++round) {
    now += random.fraction() / 10;
    const NodePos pos{random.random_int_between(-3, 3), 0, random.random_int_between(-3, 3)};
    stop(pos);
    if (!random.one_in(8)) {
      // Furnaces come round each second, many at once; crops wait minutes.
      const double due_at = random.one_in(3) ? std::floor(now) + 1 : now + random.fraction() * 300;
      const QueuedTimer timer{.due_at = due_at, .pos = pos, .serial = ++serial};
      armed[pos] = timer;
      queue.emplace(due_at, pos);
      heap.push(timer);
    }
    if (random.one_in(20)) heap.sweep_if_grown(is_current);

    while (const auto taken = heap.pop_due(now)) {
      if (!is_current(*taken)) continue;
      ASSERT_EQ(std::pair(taken->due_at, taken->pos), *queue.begin());
      stop(taken->pos);
    }
    ASSERT_TRUE(queue.empty() || queue.begin()->first > now);
  }
}

}  // namespace
}  // namespace terravox
