#include "bench/step_meter.hpp"

#include <algorithm>
#include <fstream>
#include <numeric>

#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include "builtin/game.hpp"
#include "builtin/game/handlers.hpp"

namespace terravox {
namespace {

double mean_of(const std::vector<double>& values) {
  return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

/// Sorts them.
double percentile_99_of(std::vector<double>& values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[values.size() * 99 / 100];
}

/// Of the steps that took the 99th percentile or longer, the share of their time in which the step's thread did not
/// run: it waited for another thread, or for a core that another program or thread of this one held.
double slow_steps_off_processor_share(const std::vector<double>& milliseconds,
                                      const std::vector<double>& processor_milliseconds) {
  std::vector<double> sorted = milliseconds;
  const double slow = percentile_99_of(sorted);
  double slow_time = 0;
  double slow_processor_time = 0;
  for (std::size_t step = 0; step < milliseconds.size(); ++step) {
    if (milliseconds[step] < slow) continue;
    slow_time += milliseconds[step];
    slow_processor_time += processor_milliseconds[step];
  }
  if (slow_time == 0) return 0;
  // The two clocks tick apart, so steps that never waited may show a little more processor time than time passed.
  return std::max(0.0, 1 - slow_processor_time / slow_time);
}

double worst_of(const std::vector<double>& values) {
  return values.empty() ? 0 : std::ranges::max(values);
}

/// The processor time of this thread, which the machine's other programs change far less than the time that passes.
double thread_milliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

double resident_megabytes() {
  double all_pages = 0;
  double resident_pages = 0;
  std::ifstream("/proc/self/statm") >> all_pages >> resident_pages;
  return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

StepMeter::StepMeter() {
  malloc_trim(0);
}

void StepMeter::watch_checkpoints(Game& game) {
  game.handlers.add_checkpoint_handler([this] { has_checkpointed_ = true; });
}

double StepMeter::time_step(benchmark::State& state, FunctionRef<void()> step) {
  has_checkpointed_ = false;
  const double processor_start = thread_milliseconds();
  const auto start = std::chrono::steady_clock::now();
  step();
  const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
  const double processor_milliseconds = thread_milliseconds() - processor_start;

  state.SetIterationTime(time.count());
  const double milliseconds = time.count() * 1000;
  milliseconds_.push_back(milliseconds);
  processor_milliseconds_.push_back(processor_milliseconds);
  (has_checkpointed_ ? checkpoint_milliseconds_ : ordinary_milliseconds_).push_back(milliseconds);
  (has_checkpointed_ ? checkpoint_processor_milliseconds_ : ordinary_processor_milliseconds_)
      .push_back(processor_milliseconds);
  if (milliseconds_.size() % 20 == 0) peak_megabytes_ = std::max(peak_megabytes_, resident_megabytes());
  return milliseconds;
}

void StepMeter::report(benchmark::State& state) {
  // First, while the steps are still in their order: the percentiles sort them.
  state.counters["slow_off_cpu_pct"] = 100 * slow_steps_off_processor_share(milliseconds_, processor_milliseconds_);
  state.counters["cpu_p99_ms"] = percentile_99_of(processor_milliseconds_);
  state.counters["p99_ms"] = percentile_99_of(milliseconds_);
  state.counters["worst_ms"] = worst_of(milliseconds_);
  state.counters["peak_MB"] = peak_megabytes_;
  if (checkpoint_milliseconds_.empty()) return;

  state.counters["ordinary_mean_ms"] = mean_of(ordinary_milliseconds_);
  state.counters["ordinary_p99_ms"] = percentile_99_of(ordinary_milliseconds_);
  state.counters["ordinary_worst_ms"] = worst_of(ordinary_milliseconds_);
  state.counters["checkpoint_mean_ms"] = mean_of(checkpoint_milliseconds_);
  state.counters["checkpoint_worst_ms"] = worst_of(checkpoint_milliseconds_);
  state.counters["ordinary_cpu_ms"] = mean_of(ordinary_processor_milliseconds_);
  state.counters["checkpoint_cpu_ms"] = mean_of(checkpoint_processor_milliseconds_);
}

void StepMeter::report_load(benchmark::State& state, double entities, double players) {
  state.counters["us_per_entity"] = mean_of(milliseconds_) * 1000 / entities;
  state.counters["MB_per_player"] = peak_megabytes_ / players;
}

}  // namespace terravox
