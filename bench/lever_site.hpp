#pragma once

#include <string_view>

#include <benchmark/benchmark.h>

#include "bench/bench_game.hpp"
#include "support/function_ref.hpp"
#include "support/node_pos.hpp"

namespace terravox {

class Voltic;

/// A flat world with a wall lever at the origin that a builder beside it flips. The lever powers the wire on top of
/// the stone it is fixed to, which comes down to the floor at `lead_end`; what a benchmark builds starts beyond it.
class LeverSite {
 public:
  static constexpr int steps_per_second = 20;
  static constexpr NodePos lead_end{2, 0, 0};

  LeverSite();
  /// Its builder is one of its clients.
  LeverSite(const LeverSite&) = delete;
  LeverSite& operator=(const LeverSite&) = delete;

  Game& game() const { return game_; }
  void step();
  void flip_lever();

  /// As a player places it: the node, then the circuit's place hooks.
  void place(NodePos pos, std::string_view name, int param2 = 0);
  /// Steps until the circuit's queue has started and run what the placements queued.
  void settle();

 private:
  BenchGame bench_{flat_world()};
  Game& game_ = bench_.game();
  Client& builder_ = bench_.join("builder");
  Voltic& circuit_;
};

/// Steps the site once an iteration, with its lever flipped every second when `switching`, and reports the steps'
/// cost. Returns the mean of `count` taken just before the lever goes off again.
double run_lever_steps(benchmark::State& state, LeverSite& site, bool switching, FunctionRef<int()> count);

}  // namespace terravox
