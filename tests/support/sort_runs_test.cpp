/*
 * Checks that sorting a sequence made of ascending runs gives the same result as
 * `std::ranges::sort`, from no values at all to hundreds of short runs.
 */
#include "support/sort_runs.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/random.hpp"

namespace terravox {
namespace {

// Lengths start at 0, so a run may be missing. Keys rise by 0 to 3 and can repeat, while the
// second halves are random: (5,1) may be followed by (5,0), which breaks the order inside a run.
std::vector<std::pair<int, int>> runs_of(SeededRandom& random, int run_count, int longest_run) {
  std::vector<std::pair<int, int>> values;
  for (int run = 0; run < run_count; ++run) {
    const int length = random.random_int_between(0, longest_run);
    int value = random.random_int_between(0, 50);
    for (int index = 0; index < length; ++index) {
      value += random.random_int_between(0, 3);
      values.emplace_back(value, random.random_int_between(0, 1));
    }
  }
  return values;
}

// Pairs that differ only in the second half tell whether equal keys kept their place wrongly.
TEST(SortRunsTest, SortsAsStdSortDoesWhateverTheRuns) {
  // The fixed seed gives the same cases on each run.
  SeededRandom random(11);
  const std::vector<std::pair<int, int>> cases[] = {
      {},
      {{3, 0}},
      {{1, 0}, {1, 1}, {2, 0}},
      {{5, 0}, {4, 1}, {3, 0}, {2, 1}, {1, 0}},
      runs_of(random, 1, 40),
      runs_of(random, 2, 40),
      runs_of(random, 3, 40),
      runs_of(random, 37, 60),
      runs_of(random, 500, 1),
  };
  for (const auto& values : cases) {
    std::vector<std::pair<int, int>> expected = values;
    // Pairs compare by both halves, so there is exactly one right order to expect.
    std::ranges::sort(expected);
    std::vector<std::pair<int, int>> sorted = values;
    sort_runs(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, expected) << values.size() << " values";
  }
}

}  // namespace
}  // namespace terravox
