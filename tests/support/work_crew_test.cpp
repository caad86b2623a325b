/*
 * Checks how a crew shares tasks between the calling thread and its helpers, what runs beside
 * them, and what happens when that work throws. Some tasks wait for each other, so a crew that ran
 * them one after another would hang instead of failing an expectation.
 */
#include "support/threads/work_crew.hpp"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace terravox {
namespace {

TEST(WorkCrew, RunsEachTaskOnceAndNeverTwoAtOnceOnOneWorker) {
  for (const int helpers : {0, 1, 3}) {
    WorkCrew crew(helpers);
    for (const int task_count : {0, 1, 2, 7, 100}) {
      std::vector<std::atomic<int>> runs(task_count);
      // A crew has one worker more than it has helpers, so with 0 helpers there is still one
      // counter.
      std::vector<std::atomic<int>> busy(crew.worker_count());
      std::atomic<bool> overlapped = false;
      crew.run(task_count, [&](int task, int worker) {
        // `fetch_add` returns the count before adding, so anything but 0 means this worker is
        // already inside a task.
        overlapped = overlapped || busy[worker].fetch_add(1) != 0;
        ++runs[task];
        // Giving up the processor while marked busy makes an overlap more likely to show.
        std::this_thread::yield();
        --busy[worker];
      });
      for (int task = 0; task < task_count; ++task) {
        EXPECT_EQ(runs[task], 1) << "task " << task << " of " << task_count << " with " << helpers << " helpers";
      }
      EXPECT_FALSE(overlapped);
    }
  }
}

TEST(WorkCrew, SharesABatchOutAmongItsThreads) {
  WorkCrew crew(2);
  std::atomic<int> waiting = 0;
  std::vector<std::thread::id> threads(crew.worker_count());
  // Each task waits for the others, so the batch ends only if all three run at once.
  crew.run(crew.worker_count(), [&](int task, int) {
    // Each task writes its own element, so the plain vector needs no lock.
    threads[task] = std::this_thread::get_id();
    ++waiting;
    while (waiting < crew.worker_count()) std::this_thread::yield();
  });
  EXPECT_NE(threads[0], threads[1]);
  EXPECT_NE(threads[1], threads[2]);
  EXPECT_NE(threads[0], threads[2]);
}

TEST(WorkCrew, DoesItsOwnWorkOnTheCallingThreadWhileAHelperTakesTheTasks) {
  WorkCrew crew(1);
  const std::thread::id caller = std::this_thread::get_id();
  // Starts as the id of no thread, so the comparison also fails if the own work never ran.
  std::thread::id own_thread;
  std::atomic<bool> has_task_started = false;
  // The own work waits for the task, so the batch ends only if a helper took it meanwhile.
  crew.run_beside(
      [&] {
        own_thread = std::this_thread::get_id();
        while (!has_task_started) std::this_thread::yield();
      },
      1, [&](int, int) { has_task_started = true; });
  EXPECT_EQ(own_thread, caller);
}

TEST(WorkCrew, EndsEveryTaskBeforeTheOwnWorksFailureComesOut) {
  for (const int helpers : {0, 1, 3}) {
    WorkCrew crew(helpers);
    std::atomic<int> runs = 0;
    const auto fail = [] { throw std::runtime_error("own work failed"); };
    // The tasks hold `runs` by reference, so they must be finished before the exception leaves.
    // With 0 helpers, all five still have to run after the own work has failed.
    EXPECT_THROW(crew.run_beside(fail, 5, [&](int, int) { ++runs; }), std::runtime_error);
    EXPECT_EQ(runs, 5) << helpers << " helpers";
  }
}

}  // namespace
}  // namespace terravox
