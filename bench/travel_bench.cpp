#include <algorithm>
#include <thread>
#include <vector>

#include "bench/bench_game.hpp"
#include "bench/step_meter.hpp"
#include "mods/creatures/villages/villages.hpp"
#include "tests/support/temporary_folder.hpp"

namespace terravox {
namespace {

constexpr int distance = 10'000;
constexpr double flight_height = 20;

/// The workers get this long between steps, where the real game would give them most of 50 ms.
constexpr std::chrono::milliseconds pause_between_steps{5};

/// One node a step, which is five times walking speed, through land that has never been generated. The way passes
/// over the villages that the land gets, as many as their rules allow in the time: at most one every two minutes.
void travel(benchmark::State& state) {
  StepMeter meter;
  const TemporaryFolder folder;
  BenchGame bench({.settings = {{"enable_damage", "false"}}, .world_folder = folder.path()});
  Client& client = bench.join("traveller");
  const Vec3 start = client.player().obj_position().with_y(flight_height);
  client.player().player_set_movement_factors({.gravity = 0});
  client.go_to(start);

  // Where the land begins to be made: in a run of several benchmarks the memory that those before kept counts too.
  state.counters["MB_at_00000"] = resident_megabytes();

  const Villages& villages = *bench.mod<Villages>();
  // Each village's step on its own, since the worst of them alone hides how much the others vary.
  std::vector<double> village_milliseconds;
  int travelled = 0;
  for ([[maybe_unused]] auto iteration : state) {
    client.player().obj_place_at(start + Vec3{1, 0, 0} * ++travelled);
    const std::size_t villages_before = villages.centres().size();
    const double milliseconds = meter.time_step(state, [&] { bench.game().server.step(); });
    if (villages.centres().size() > villages_before) village_milliseconds.push_back(milliseconds);
    std::this_thread::sleep_for(pause_between_steps);
    if (travelled % (distance / 4) == 0) state.counters[fmt::format("MB_at_{:05}", travelled)] = resident_megabytes();
  }
  meter.report(state);
  state.counters["villages"] = static_cast<double>(villages.centres().size());
  state.counters["village_worst_ms"] = village_milliseconds.empty() ? 0 : std::ranges::max(village_milliseconds);
  for (std::size_t village = 0; village < village_milliseconds.size(); ++village) {
    state.counters[fmt::format("village_{}_ms", village + 1)] = village_milliseconds[village];
  }
}

BENCHMARK(travel)->Iterations(distance)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace terravox
