/*
 * Plays scripted batches to a `CrewPacing` and checks after each how many helpers it would wake
 * next. A batch is reported either through `shared`, with the work done and the time passed, or
 * through `went_alone`. The timings are made up, so no thread runs and the outcome does not depend
 * on the machine.
 */
#include "support/threads/crew_pacing.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace terravox {
namespace {

using namespace std::chrono_literals;

/// A batch as the crew's caller saw it, with the work of all its threads; no time passed means one that the caller took
/// alone.
struct Batch {
  std::chrono::microseconds worked;
  // Less than `worked` when threads truly ran side by side, as with 4000 us of work in 1100 us;
  // far more when the caller waited.
  std::chrono::microseconds passed;
  int helpers_after;
};

constexpr Batch alone(int helpers_after) {
  return {0us, 0us, helpers_after};
}

// The batches of a case form one history: each expected number depends on those before it.
struct PacingCase {
  std::string name;
  int most_helpers;
  std::vector<Batch> batches;
};

TEST(CrewPacing, WakesFewerHelpersAfterABatchThatWaitedAndTriesMoreAgainLater) {
  // A wait halves the helpers, rounding down: 7, 3, 1, 0. The fourth batch after it brings them
  // back, 3 to 7 or 0 to 1. If another wait follows at once, the hold grows from four batches to
  // eight, while a calm batch in between returns it to four. A batch of 100 us worked in 240 us is
  // too short to count as either, so the hold after it is still eight.
  const std::vector<PacingCase> cases = {
      {"batches that end sooner than their work keep every helper",
       7,
       {{4000us, 1100us, 7}, {600us, 400us, 7}, {4000us, 3900us, 7}, {100us, 240us, 7}}},
      {"a wait halves the helpers, and calm batches bring them back",
       7,
       {{1000us, 4000us, 3}, {1000us, 600us, 3}, {1000us, 600us, 3}, {1000us, 600us, 3}, {1000us, 600us, 7}}},
      {"waits in a row go down to none", 7, {{1000us, 4000us, 3}, {1000us, 4000us, 1}, {1000us, 4000us, 0}, alone(0)}},
      {"each wait again holds twice as long",
       1,
       {{1000us, 4000us, 0},
        alone(0),
        alone(0),
        alone(0),
        alone(1),
        {1000us, 4000us, 0},
        alone(0),
        alone(0),
        alone(0),
        alone(0),
        alone(0),
        alone(0),
        alone(0),
        alone(1)}},
      {"a calm batch shortens the next hold again",
       1,
       {{1000us, 4000us, 0},
        alone(0),
        alone(0),
        alone(0),
        alone(1),
        {1000us, 600us, 1},
        {1000us, 4000us, 0},
        alone(0),
        alone(0),
        alone(0),
        alone(1)}},
      {"a short batch tells nothing",
       1,
       {{1000us, 4000us, 0},
        alone(0),
        alone(0),
        alone(0),
        alone(1),
        {100us, 240us, 1},
        {1000us, 4000us, 0},
        alone(0),
        alone(0),
        alone(0),
        alone(0),
        alone(0),
        alone(0),
        alone(0),
        alone(1)}},
  };
  for (const PacingCase& test : cases) {
    // A fresh pacing for each case, so that no hold carries over from the one before.
    CrewPacing pacing(test.most_helpers);
    for (std::size_t index = 0; index < test.batches.size(); ++index) {
      const Batch& batch = test.batches[index];
      if (batch.passed == 0us) {
        pacing.went_alone();
      } else {
        pacing.shared(batch.worked, batch.passed);
      }
      EXPECT_EQ(pacing.helpers(), batch.helpers_after) << test.name << ", batch " << index;
    }
  }
}

}  // namespace
}  // namespace terravox
