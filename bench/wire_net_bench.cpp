#include "bench/circuit_scenes.hpp"
#include "bench/lever_site.hpp"

namespace terravox {
namespace {

/// Two minutes of a net that stays as it is (argument 0) or whose lever is flipped every second (argument 1).
void wire_net(benchmark::State& state) {
  const LeverSite site;
  const WireNet net(site.game(), site.circuit(), LeverSite::lever);
  settle_circuits(site.game(), site.circuit());
  const bool is_switching = state.range(0) != 0;
  state.counters["lit_lamps"] = run_lever_steps(
      state, site.game(), is_switching, [&] { net.flip_lever(site.builder()); }, [&] { return net.lit_lamps(); });
  state.counters["wires"] = WireNet::wire_count;
}

BENCHMARK(wire_net)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(120 * circuit_steps_per_second)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace terravox
