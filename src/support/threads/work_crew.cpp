#include "support/threads/work_crew.hpp"

#include <algorithm>
#include <chrono>
#include <exception>

#include <sched.h>
#include <time.h>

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

std::chrono::nanoseconds processor_time_of_this_thread() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace

WorkCrew::WorkCrew(int helper_count)
    : helper_count_(helper_count), pacing_(helper_count), batch_ready_(static_cast<std::size_t>(helper_count)) {}

WorkCrew::~WorkCrew() {
  {
    const std::scoped_lock lock(mutex_);
    is_stopping_ = true;
  }
  for (std::condition_variable& ready : batch_ready_) ready.notify_one();
}

int WorkCrew::spare_cores(int most) {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof(cores), &cores) != 0) return 0;
  return std::clamp(CPU_COUNT(&cores) - 1, 0, most);
}

bool WorkCrew::decide_to_share() {
  if (pacing_.helpers() > 0) return true;
  if (helper_count_ > 0) pacing_.went_alone();
  return false;
}

void WorkCrew::run(int task_count, FunctionRef<void(int task, int worker)> task) {
  if (task_count > 1 && decide_to_share()) return share(task_count, task, [] {});
  for (int index = 0; index < task_count; ++index) task(index, 0);
}

void WorkCrew::run_beside(FunctionRef<void()> own, int task_count, FunctionRef<void(int task, int worker)> task) {
  if (task_count > 0 && decide_to_share()) return share(task_count, task, own);
  const std::exception_ptr failure = failure_of(own);
  for (int index = 0; index < task_count; ++index) task(index, 0);
  if (failure) std::rethrow_exception(failure);
}

void WorkCrew::share(int task_count, FunctionRef<void(int task, int worker)> task, FunctionRef<void()> own) {
  if (threads_.empty()) {
    for (int helper = 1; helper <= helper_count_; ++helper) threads_.emplace_back([this, helper] { work(helper); });
  }

  const auto started = std::chrono::steady_clock::now();
  const std::chrono::nanoseconds processor_at_start = processor_time_of_this_thread();
  open_batch(task_count, task);
  // The helpers hold the tasks, which live in the caller's frame, until the batch ends: it must end whatever happens.
  const std::exception_ptr failure = failure_of(own);
  take_tasks(0);

  std::chrono::nanoseconds worked = processor_time_of_this_thread() - processor_at_start;
  {
    std::unique_lock lock(mutex_);
    is_batch_open_ = false;
    batch_done_.wait(lock, [&] { return joined_helpers_ == 0; });
    task_ = nullptr;
    worked += helpers_worked_;
  }
  pacing_.shared(worked, std::chrono::steady_clock::now() - started);
  if (failure) std::rethrow_exception(failure);
}

void WorkCrew::open_batch(int task_count, const FunctionRef<void(int task, int worker)>& task) {
  const int helpers = pacing_.helpers();
  {
    const std::scoped_lock lock(mutex_);
    task_ = &task;
    task_count_ = task_count;
    next_task_.store(0, std::memory_order_relaxed);
    is_batch_open_ = true;
    batch_helpers_ = helpers;
    helpers_worked_ = {};
    ++batch_;
  }
  for (int helper = 1; helper <= helpers; ++helper) batch_ready_[helper - 1].notify_one();
}

void WorkCrew::work(int worker) {
  std::uint64_t seen_batch = 0;
  std::unique_lock lock(mutex_);
  while (true) {
    // A helper left out of a batch sees it as new once a later batch wakes it, and joins only if it is still open.
    batch_ready_[worker - 1].wait(lock,
                                  [&] { return is_stopping_ || (batch_ != seen_batch && worker <= batch_helpers_); });
    if (is_stopping_) return;
    seen_batch = batch_;
    if (!is_batch_open_) continue;

    ++joined_helpers_;
    lock.unlock();
    const std::chrono::nanoseconds processor_at_start = processor_time_of_this_thread();
    take_tasks(worker);
    const std::chrono::nanoseconds worked = processor_time_of_this_thread() - processor_at_start;
    lock.lock();
    helpers_worked_ += worked;
    if (--joined_helpers_ == 0) batch_done_.notify_one();
  }
}

void WorkCrew::take_tasks(int worker) {
  for (int index = next_task_.fetch_add(1); index < task_count_; index = next_task_.fetch_add(1)) {
    (*task_)(index, worker);
  }
}

}  // namespace terravox
