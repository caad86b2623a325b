#pragma once

#include <benchmark/benchmark.h>

#include "bench/bench_game.hpp"
#include "support/function_ref.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

class Voltic;

/// A flat world with a builder standing by the origin, where a circuit scene puts its lever, so that the scene's blocks
/// stay loaded and the lever is within his reach.
class LeverSite {
 public:
  static constexpr NodePos lever{0, 0, 0};

  LeverSite();
  /// Its builder is one of its clients.
  LeverSite(const LeverSite&) = delete;
  LeverSite& operator=(const LeverSite&) = delete;

  Game& game() const { return game_; }
  Voltic& circuit() const { return circuit_; }
  Client& builder() const { return builder_; }

 private:
  BenchGame bench_{flat_world()};
  Game& game_ = bench_.game();
  Client& builder_ = bench_.join("builder");
  Voltic& circuit_;
};

/// Steps the game once an iteration, flipping the lever every second when `switching`, and reports the steps' cost.
/// Returns the mean of `count` taken just before the lever goes off again.
double run_lever_steps(benchmark::State& state, Game& game, bool switching, FunctionRef<void()> flip_lever,
                       FunctionRef<int()> count);

}  // namespace terravox
