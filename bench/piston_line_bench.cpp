#include "bench/circuit_scenes.hpp"
#include "bench/lever_site.hpp"

namespace terravox {
namespace {

/// Two minutes of a line whose lever is flipped every second, so that all its pistons push and pull in turn.
void piston_line(benchmark::State& state) {
  const LeverSite site;
  const PistonLine line(site.game(), site.circuit(), LeverSite::lever);
  settle_circuits(site.game(), site.circuit());
  state.counters["extended"] = run_lever_steps(
      state, site.game(), true, [&] { line.flip_lever(site.builder()); }, [&] { return line.extended_pistons(); });
  state.counters["pistons"] = PistonLine::piston_count;
}

BENCHMARK(piston_line)->Iterations(120 * circuit_steps_per_second)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace terravox
