#include "builtin/common/scheduler.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "support/errors.hpp"

namespace terravox {
namespace {

/// Twenty steps of 0.05 need not add up to exactly 1, and a job must not be a step late for that.
constexpr double rounding_tolerance = 1e-6;

}  // namespace

void Scheduler::run_after(double seconds, std::function<void()> job) {
  if (!job || std::isnan(seconds)) throw ModError("Invalid Terravox.after invocation");

  const double expiry = clock_ + seconds - rounding_tolerance;
  jobs_.push_back({std::move(job), expiry, mods_.running_mod()});
  next_expiry_ = std::min(next_expiry_, expiry);
}

void Scheduler::run_every(double seconds, std::function<void()> job) {
  if (!job) throw ModError("Invalid Terravox.after invocation");
  run_after(seconds, [this, seconds, job = std::move(job)] {
    job();
    run_every(seconds, job);
  });
}

void Scheduler::step(double seconds) {
  clock_ += seconds;
  if (clock_ < next_expiry_) return;

  // Walking downward, the jobs that are queued meanwhile always end up in places that the walk has passed.
  next_expiry_ = never;
  for (std::size_t position = jobs_.size(); position-- > 0;) {
    if (clock_ < jobs_[position].expiry) {
      next_expiry_ = std::min(next_expiry_, jobs_[position].expiry);
    } else {
      run_and_remove(jobs_[position]);
    }
  }
}

void Scheduler::run_and_remove(DelayedCall& call) {
  mods_.set_running_mod(call.origin_mod);
  call.job();
  std::swap(call, jobs_.back());
  jobs_.pop_back();
}

}  // namespace terravox
