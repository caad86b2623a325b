#include "platform/map/blocks/departures.hpp"

#include <queue>

#include <gtest/gtest.h>

#include "support/random.hpp"

namespace terravox {
namespace {

using Departure = Departures::Departure;

// The unloading of blocks, and so the world's files, follow this order: it must be that of one heap of them all.
TEST(DeparturesTest, GivesTheOrderOfASingleHeapAcrossSlicesTiesAndRepeats) {
  Departures departures;
  std::priority_queue<Departure, std::vector<Departure>, std::greater<>> heap;
  SeededRandom random(7);
  double now = 0;
  for (int round = 0; round < 4000; ++round) {
    now += random.fraction() / 10;
    // Equal times come in groups, as the blocks of one chunk do; some reminders are pushed twice.
    const double time = random.one_in(3) ? std::floor(now) + 5 : now + random.fraction() * 40;
    const BlockPos pos{random.random_int_between(-2, 2), 0, random.random_int_between(-2, 2)};
    for (int copy = random.one_in(5) ? 2 : 1; copy > 0; --copy) {
      departures.push(time, pos);
      heap.emplace(time, pos);
    }
    while (!heap.empty() && heap.top().first <= now) {
      ASSERT_FALSE(departures.empty());
      ASSERT_EQ(departures.top(), heap.top());
      departures.pop();
      heap.pop();
    }
  }
  for (; !heap.empty(); heap.pop(), departures.pop()) ASSERT_EQ(departures.top(), heap.top());
  EXPECT_TRUE(departures.empty());
}

}  // namespace
}  // namespace terravox
