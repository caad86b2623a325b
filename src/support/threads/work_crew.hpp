#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "support/function_ref.hpp"

namespace terravox {

/// Threads that take a batch of tasks together with the one that hands it out, for work that splits into parts which
/// share nothing. The threads start with the first batch that needs them. Only one thread may hand out batches.
class WorkCrew {
 public:
  /// Workers besides the calling thread, which takes tasks too.
  explicit WorkCrew(int helper_count) : helper_count_(helper_count) {}
  ~WorkCrew();
  WorkCrew(const WorkCrew&) = delete;
  WorkCrew& operator=(const WorkCrew&) = delete;

  /// As many as the cores that this process may run on, less the calling thread's, and at most `most`.
  static int spare_cores(int most);

  /// The number of threads that may run tasks at once, the calling thread among them.
  int worker_count() const { return helper_count_ + 1; }

  /// Runs `task(index, worker)` for each index below `task_count`, each exactly once, and returns when all have ended.
  /// `worker` is below `worker_count()`, and no two tasks run with the same worker at once, so that each worker may
  /// keep state of its own.
  void run(int task_count, FunctionRef<void(int task, int worker)> task);
  /// The same, but the calling thread first does `own`, and only then takes what the helpers have left of the tasks:
  /// for work that must stay on the calling thread, beside tasks that need not. A task may then run while `own` does,
  /// on a helper, or after it. Every task runs even when `own` throws, which comes out once they have ended.
  void run_beside(FunctionRef<void()> own, int task_count, FunctionRef<void(int task, int worker)> task);

 private:
  void share(int task_count, FunctionRef<void(int task, int worker)> task, FunctionRef<void()> own);
  void work(int worker);
  void take_tasks(int worker);

  const int helper_count_;

  std::mutex mutex_;
  std::condition_variable batch_ready_;
  std::condition_variable batch_done_;
  /// Counts the batches, so that a helper knows a new one from the one it has finished.
  std::uint64_t batch_ = 0;
  /// Closed once no task is left to take, so that a helper that wakes late leaves the batch alone: the caller waits
  /// only for those that joined it.
  bool is_batch_open_ = false;
  bool is_stopping_ = false;
  int joined_helpers_ = 0;
  const FunctionRef<void(int, int)>* task_ = nullptr;
  int task_count_ = 0;
  std::atomic<int> next_task_ = 0;

  /// Last, so that they have ended before the rest goes.
  std::vector<std::jthread> threads_;
};

}  // namespace terravox
