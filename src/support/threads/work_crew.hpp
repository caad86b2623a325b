#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "support/function_ref.hpp"
#include "support/threads/crew_pacing.hpp"

namespace terravox {

/// Threads that take a batch of tasks together with the one that hands it out, for work that splits into parts which
/// share nothing. The threads start with the first batch that needs them. Only one thread may hand out batches.
///
/// The calling thread takes tasks from the same list as the helpers, so a helper that starts late leaves it the tasks
/// it has not begun. A batch wakes only as many helpers as its pacing allows, fewer while other programs leave no core
/// to spare.
class WorkCrew {
 public:
  /// Workers besides the calling thread, which takes tasks too.
  explicit WorkCrew(int helper_count);
  ~WorkCrew();
  WorkCrew(const WorkCrew&) = delete;
  WorkCrew& operator=(const WorkCrew&) = delete;

  /// As many as the cores that this process may run on, less the calling thread's, and at most `most`.
  static int spare_cores(int most);

  /// The number of threads that may run tasks at once, the calling thread among them.
  int worker_count() const { return helper_count_ + 1; }
  /// Whether to share the next batch of more than one task. If not, the caller may as well do the work its own way
  /// rather than through `run`, and the batch counts as one that it took alone.
  bool decide_to_share();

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
  void open_batch(int task_count, const FunctionRef<void(int task, int worker)>& task);
  void work(int worker);
  void take_tasks(int worker);

  const int helper_count_;
  /// Used by the calling thread alone.
  CrewPacing pacing_;

  std::mutex mutex_;
  /// One for each helper, so that a batch wakes only those it needs.
  std::vector<std::condition_variable> batch_ready_;
  std::condition_variable batch_done_;
  /// Counts the batches, so that a helper knows a new one from the one it has finished.
  std::uint64_t batch_ = 0;
  /// Closed once no task is left to take, so that a helper that wakes late leaves the batch alone: the caller waits
  /// only for those that joined it.
  bool is_batch_open_ = false;
  /// The helpers that may join the batch: those numbered up to this.
  int batch_helpers_ = 0;
  bool is_stopping_ = false;
  int joined_helpers_ = 0;
  /// The processor time that the helpers spent on the batch.
  std::chrono::nanoseconds helpers_worked_{};
  const FunctionRef<void(int, int)>* task_ = nullptr;
  int task_count_ = 0;
  std::atomic<int> next_task_ = 0;

  /// Last, so that they have ended before the rest goes.
  std::vector<std::jthread> threads_;
};

}  // namespace terravox
