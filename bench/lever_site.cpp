#include "bench/lever_site.hpp"

#include <algorithm>

#include "bench/step_meter.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "platform/map/block_loader.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr char lever[] = "voltics_walllever:wall_lever_off";
/// The lever's back is to +x.
constexpr int lever_facing = 1;
constexpr char blank_wire[] = "voltics:wire_00000000_off";
constexpr NodePos lever_pos{0, 0, 0};

}  // namespace

LeverSite::LeverSite() : circuit_(*bench_.mod<Voltic>()) {
  // Its player stands by the lever, so that the blocks stay loaded.
  builder_.go_to(lever_pos.center() + Vec3{0, 0, -2});
  for (int count = 0; count < steps_per_second; ++count) step();
  place(lever_pos + NodePos{1, 0, 0}, "default:stone");
  place(lever_pos, lever, lever_facing);
  place(lever_pos + NodePos{1, 1, 0}, blank_wire);
  place(lead_end, blank_wire);
}

void LeverSite::step() {
  game_.server.step();
}

void LeverSite::flip_lever() {
  builder_.right_click(AimTarget::at_node(lever_pos, lever_pos + NodePos{-1, 0, 0}));
}

void LeverSite::place(NodePos pos, std::string_view name, int param2) {
  game_.blocks.load_block(BlockPos::of(pos));
  game_.map.write_node(pos, name, static_cast<std::uint8_t>(param2));
  circuit_.services.on_placenode(pos, game_.map.read_node(pos));
}

void LeverSite::settle() {
  // The queue starts only a while after the game.
  const int settling_steps = static_cast<int>((circuit_.resume_time() + 1) * steps_per_second);
  for (int count = 0; count < settling_steps; ++count) step();
}

double run_lever_steps(benchmark::State& state, LeverSite& site, bool switching, FunctionRef<int()> count) {
  constexpr int steps_per_second = LeverSite::steps_per_second;
  StepMeter meter;
  meter.watch_checkpoints(site.game());
  int step = 0;
  int counted = 0;
  for ([[maybe_unused]] auto iteration : state) {
    if (switching && step % steps_per_second == 0) site.flip_lever();
    meter.time_step(state, [&] { site.step(); });
    // Just before the lever goes off again.
    if (step % (2 * steps_per_second) == steps_per_second - 1) counted += count();
    ++step;
  }
  meter.report(state);
  return counted / std::max(1.0, step / (2.0 * steps_per_second));
}

}  // namespace terravox
