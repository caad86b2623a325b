#pragma once

#include <vector>

#include <benchmark/benchmark.h>

#include "support/function_ref.hpp"

namespace terravox {

struct Game;

/// The process's resident memory now.
double resident_megabytes();

/// Times server steps one by one, since the slowest matter as much as the mean. Steps with a checkpoint are counted
/// apart from the others, because they do work of their own.
class StepMeter {
 public:
  /// Hands the memory of earlier benchmarks back, so that it is not counted.
  StepMeter();

  /// From now on it learns from the game which steps have a checkpoint. The game must not outlive the meter.
  void watch_checkpoints(Game& game);

  /// The step is one iteration of the benchmark, which must use manual time. Returns its milliseconds.
  double time_step(benchmark::State& state, FunctionRef<void()> step);
  /// Adds the 99th percentile, the worst step, the same for ordinary and for checkpoint steps with the mean processor
  /// time of each kind, and the peak memory to the benchmark's row. The 99th percentile of the step thread's processor
  /// time, and how much of the slowest steps it did not run, tell a step that works long from one that waits.
  void report(benchmark::State& state);
  /// Adds the mean cost of each entity of the load, and the peak memory for each player.
  void report_load(benchmark::State& state, double entities, double players);

 private:
  std::vector<double> milliseconds_;
  /// Of the step's own thread, in the order of the steps.
  std::vector<double> processor_milliseconds_;
  std::vector<double> ordinary_milliseconds_;
  std::vector<double> checkpoint_milliseconds_;
  std::vector<double> ordinary_processor_milliseconds_;
  std::vector<double> checkpoint_processor_milliseconds_;
  bool has_checkpointed_ = false;
  double peak_megabytes_ = 0;
};

}  // namespace terravox
