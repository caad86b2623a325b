#include "bench/step_meter.hpp"

#include <fstream>

#include <malloc.h>
#include <unistd.h>

namespace terravox {

double resident_megabytes() {
  double all_pages = 0;
  double resident_pages = 0;
  std::ifstream("/proc/self/statm") >> all_pages >> resident_pages;
  return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

StepMeter::StepMeter() {
  malloc_trim(0);
}

void StepMeter::time_step(benchmark::State& state, FunctionRef<void()> step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;

  state.SetIterationTime(time.count());
  milliseconds_.push_back(time.count() * 1000);
  if (milliseconds_.size() % 20 == 0) peak_megabytes_ = std::max(peak_megabytes_, resident_megabytes());
}

void StepMeter::report(benchmark::State& state) {
  std::ranges::sort(milliseconds_);
  state.counters["p99_ms"] = milliseconds_[milliseconds_.size() * 99 / 100];
  state.counters["worst_ms"] = milliseconds_.back();
  state.counters["peak_MB"] = peak_megabytes_;
}

}  // namespace terravox
