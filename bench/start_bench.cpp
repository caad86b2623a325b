#include <benchmark/benchmark.h>

#include "bench/bench_game.hpp"

namespace terravox {
namespace {

void start_game(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    auto game = std::make_unique<BenchGame>(flat_world());
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}

// The first start in a process also pays for fresh memory, and that is the one that a player waits for.
BENCHMARK(start_game)->Name("start_game_first")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(start_game)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace terravox
