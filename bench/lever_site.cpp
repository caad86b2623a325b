/*
 * Sets up a world with a builder beside the lever, and runs the measured loop in which a scene's
 * lever is flipped and its lamps or pistons are counted.
 */
#include "bench/lever_site.hpp"

#include <algorithm>

#include "bench/circuit_scenes.hpp"
#include "bench/step_meter.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "platform/server/server.hpp"

namespace terravox {

LeverSite::LeverSite() : circuit_(*bench_.mod<Voltic>()) {
  builder_.go_to(lever.center() + Vec3{0, 0, -2});
  for (int count = 0; count < circuit_steps_per_second; ++count) game_.server.step();
}

double run_lever_steps(benchmark::State& state, Game& game, bool switching, FunctionRef<void()> flip_lever,
                       FunctionRef<int()> count) {
  constexpr int steps_per_second = circuit_steps_per_second;
  StepMeter meter;
  meter.watch_checkpoints(game);
  int step = 0;
  int counted = 0;
  for ([[maybe_unused]] auto iteration : state) {
    if (switching && step % steps_per_second == 0) flip_lever();
    // Only the step is timed; the flip and the count stay outside the measurement.
    meter.time_step(state, [&] { game.server.step(); });
    // Just before the lever goes off again.
    if (step % (2 * steps_per_second) == steps_per_second - 1) counted += count();
    ++step;
  }
  meter.report(state);
  // One count falls in every 40 steps, so 2,400 steps give 60 counts divided by 60. The lower
  // bound keeps a run without steps from dividing by zero.
  return counted / std::max(1.0, step / (2.0 * steps_per_second));
}

}  // namespace terravox
