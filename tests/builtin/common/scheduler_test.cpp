/*
 * Steps a scheduler by hand and reads the order and timing of its jobs from the marks they leave
 * in a string.
 */
#include "builtin/common/scheduler.hpp"

#include <gtest/gtest.h>

namespace terravox {
namespace {

class SchedulerTest : public testing::Test {
 protected:
  void queue(double seconds, char mark) {
    scheduler.run_after(seconds, [this, mark] { marks += mark; });
  }

  ModRoster mods{""};
  Scheduler scheduler{mods};
  std::string marks;
};

TEST_F(SchedulerTest, DueJobsRunFromTheEndOfAListThatClosesItsGaps) {
  queue(1, 'A');
  queue(5, 'B');
  queue(5, 'C');
  queue(-1, 'D');
  scheduler.step(1);
  EXPECT_EQ(marks, "DA");
  // Taking out A moved the last job, C, into its place, so the list is C, B and runs from the end
  // as B, C.
  scheduler.step(4);
  EXPECT_EQ(marks, "DABC");
}

TEST_F(SchedulerTest, AJobIsDueOnTheStepThatCoversItsDelayDespiteRounding) {
  for (int steps = 1; steps <= 100; ++steps) {
    marks.clear();
    queue(steps / 20.0, 'A');
    int taken = 0;
    // Sums of 0.05 are inexact in binary, so a plain comparison could come a step late.
    for (; marks.empty(); ++taken) scheduler.step(0.05);
    ASSERT_EQ(taken, steps);
  }
}

TEST_F(SchedulerTest, AJobThatQueuesItselfRunsOnceAStepAsItsMod) {
  const std::function<void()> again = [&] {
    marks += mods.running_mod();
    scheduler.run_after(0, again);
  };
  for (const ModName mod : {"a", "b"}) {
    mods.set_running_mod(mod);
    scheduler.run_after(0, again);
  }
  scheduler.step(0.05);
  scheduler.step(0.05);
  EXPECT_EQ(marks, "baba");
}

TEST_F(SchedulerTest, ARepeatingJobRunsOnTheFirstStepAfterEachInterval) {
  scheduler.run_every(0.09, [this] { marks += 'A'; });
  // Steps end at 0.05, 0.10, 0.15 and so on, so the runs fall at 0.10, 0.20 and 0.30.
  for (const std::string_view expected : {"", "A", "A", "AA", "AA", "AAA"}) {
    scheduler.step(0.05);
    EXPECT_EQ(marks, expected);
  }
}

}  // namespace
}  // namespace terravox
