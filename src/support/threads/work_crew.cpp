/*
 * Runs numbered tasks on the calling thread and a set of helper threads. `share` publishes a batch
 * under the mutex and wakes the helpers, then all who join claim task numbers from one atomic
 * counter until they run out. The caller is worker 0 and waits until no helper is still joined.
 * There is one set of batch fields, so batches must not overlap.
 */
#include "support/threads/work_crew.hpp"

#include <algorithm>
#include <exception>

#include <sched.h>

namespace terravox {
namespace {

std::exception_ptr failure_of(FunctionRef<void()> work) {
  try {
    work();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

}  // namespace

WorkCrew::~WorkCrew() {
  {
    const std::scoped_lock lock(mutex_);
    is_stopping_ = true;
  }
  batch_ready_.notify_all();
}

int WorkCrew::spare_cores(int most) {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  // Counts the cores the calling thread may run on, less one for itself: with 8 cores and a `most`
  // of 4 it gives 4, with 1 core it gives 0.
  if (sched_getaffinity(0, sizeof(cores), &cores) != 0) return 0;
  return std::clamp(CPU_COUNT(&cores) - 1, 0, most);
}

void WorkCrew::run(int task_count, FunctionRef<void(int task, int worker)> task) {
  if (helper_count_ == 0 || task_count <= 1) {
    for (int index = 0; index < task_count; ++index) task(index, 0);
    return;
  }
  share(task_count, task, [] {});
}

void WorkCrew::run_beside(FunctionRef<void()> own, int task_count, FunctionRef<void(int task, int worker)> task) {
  if (helper_count_ == 0 || task_count == 0) {
    // A failure of `own` is held back until the tasks have run, as it is in `share`.
    const std::exception_ptr failure = failure_of(own);
    for (int index = 0; index < task_count; ++index) task(index, 0);
    if (failure) std::rethrow_exception(failure);
    return;
  }
  share(task_count, task, own);
}

void WorkCrew::share(int task_count, FunctionRef<void(int task, int worker)> task, FunctionRef<void()> own) {
  // The threads start with the first shared batch, so a crew that never shares one has none.
  if (threads_.empty()) {
    for (int helper = 1; helper <= helper_count_; ++helper) threads_.emplace_back([this, helper] { work(helper); });
  }

  {
    const std::scoped_lock lock(mutex_);
    task_ = &task;
    task_count_ = task_count;
    next_task_.store(0, std::memory_order_relaxed);
    is_batch_open_ = true;
    ++batch_;
  }
  batch_ready_.notify_all();
  // The helpers hold the tasks, which live in the caller's frame, until the batch ends: it must end whatever happens.
  const std::exception_ptr failure = failure_of(own);
  take_tasks(0);

  std::unique_lock lock(mutex_);
  // Closed under the lock: a helper that wakes later sees this and skips the batch, whose tasks
  // may vanish with the caller's frame.
  is_batch_open_ = false;
  batch_done_.wait(lock, [&] { return joined_helpers_ == 0; });
  task_ = nullptr;
  if (failure) std::rethrow_exception(failure);
}

void WorkCrew::work(int worker) {
  std::uint64_t seen_batch = 0;
  std::unique_lock lock(mutex_);
  while (true) {
    batch_ready_.wait(lock, [&] { return is_stopping_ || batch_ != seen_batch; });
    if (is_stopping_) return;
    seen_batch = batch_;
    if (!is_batch_open_) continue;

    ++joined_helpers_;
    lock.unlock();
    take_tasks(worker);
    lock.lock();
    if (--joined_helpers_ == 0) batch_done_.notify_one();
  }
}

void WorkCrew::take_tasks(int worker) {
  for (int index = next_task_.fetch_add(1); index < task_count_; index = next_task_.fetch_add(1)) {
    (*task_)(index, worker);
  }
}

}  // namespace terravox
