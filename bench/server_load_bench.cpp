#include "bench/busy_server.hpp"
#include "bench/step_meter.hpp"

namespace terravox {
namespace {

constexpr int steps_per_second = 20;
/// What each player brings that acts on its own: creatures, dropped items, furnaces, ovens and a cart.
constexpr int entities_per_player = 10 + items_per_camp + 10 + 2 + 1;

/// The argument is the number of players. Half a minute of play to settle, then two minutes measured.
void server_step(benchmark::State& state) {
  StepMeter meter;
  BusyServer server(static_cast<int>(state.range(0)));
  meter.watch_checkpoints(server.game());
  for (int count = 0; count < 30 * steps_per_second; ++count) {
    server.tend_camps();
    server.step();
  }
  server.start_counting();

  for ([[maybe_unused]] auto iteration : state) {
    server.tend_camps();
    meter.time_step(state, [&] { server.step(); });
    server.watch_load();
  }
  meter.report(state);
  meter.report_load(state, server.player_count() * entities_per_player, server.player_count());
  server.report(state);
}

BENCHMARK(server_step)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Iterations(120 * steps_per_second)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace terravox
