#pragma once

#include <vector>

#include <benchmark/benchmark.h>

#include "support/function_ref.hpp"

namespace terravox {

/// The process's resident memory now.
double resident_megabytes();

/// Times server steps one by one, since the slowest matter as much as the mean.
class StepMeter {
 public:
  /// Hands the memory of earlier benchmarks back, so that it is not counted.
  StepMeter();

  /// The step is one iteration of the benchmark, which must use manual time.
  void time_step(benchmark::State& state, FunctionRef<void()> step);
  /// Adds the 99th percentile, the worst step and the peak memory to the benchmark's row.
  void report(benchmark::State& state);

 private:
  std::vector<double> milliseconds_;
  double peak_megabytes_ = 0;
};

}  // namespace terravox
