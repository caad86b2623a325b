#include "bench/bench_game.hpp"
#include "bench/step_meter.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "platform/map/block_loader.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr int steps_per_second = 20;
constexpr int rows = 10;
constexpr int row_length = 98;
/// Rows lie this far apart, so that the lamps beside one touch no other.
constexpr int row_spacing = 3;
constexpr int lamps_per_row = 10;
constexpr int lamp_spacing = 10;
/// Two wires lead from the lever to the first row.
constexpr int lead_length = 2;
constexpr int wire_count = rows * row_length + (rows - 1) * (row_spacing - 1) + lead_length;
static_assert(wire_count == 1000);

constexpr char blank_wire[] = "voltics:wire_00000000_off";
constexpr char lever[] = "voltics_walllever:wall_lever_off";
constexpr char lamp_off[] = "bluestone_lamp:lightstone_off";
/// The lever's back is to +x.
constexpr int lever_facing = 1;

/// A net of wire on the floor of a flat world: rows along x joined end to end into one line, fed by a lever at its
/// start, with lamps beside each row. Its player stands by it, so that its blocks stay loaded.
class WireNet {
 public:
  WireNet() {
    builder_.go_to(lever_pos_.center() + Vec3{0, 0, -2});
    for (int count = 0; count < steps_per_second; ++count) game_.server.step();
    build();
    // The queue starts only a while after the game, and runs what the placements queued.
    const int settling_steps = static_cast<int>((circuit_.resume_time() + 1) * steps_per_second);
    for (int count = 0; count < settling_steps; ++count) game_.server.step();
  }

  Game& game() { return game_; }
  void step() { game_.server.step(); }

  void flip_lever() { builder_.right_click(AimTarget::at_node(lever_pos_, lever_pos_ + NodePos{-1, 0, 0})); }

  int lit_lamps() const {
    return static_cast<int>(std::ranges::count_if(
        lamps_, [this](NodePos pos) { return game_.map.read_node(pos).is("bluestone_lamp:lightstone_on"); }));
  }

 private:
  void build() {
    // The lever powers the wire on top of the stone it is fixed to, which comes down to the floor beside it.
    place(lever_pos_ + NodePos{1, 0, 0}, "default:stone");
    place(lever_pos_, lever, lever_facing);
    place(lever_pos_ + NodePos{1, 1, 0}, blank_wire);
    place(lever_pos_ + NodePos{2, 0, 0}, blank_wire);
    for (int row = 0; row < rows; ++row) {
      const int z = row * row_spacing;
      for (int x = 0; x < row_length; ++x) place(corner_ + NodePos{x, 0, z}, blank_wire);
      for (int lamp = 0; lamp < lamps_per_row; ++lamp) {
        const NodePos pos = corner_ + NodePos{lamp * lamp_spacing + lamp_spacing / 2, 0, z + 1};
        place(pos, lamp_off);
        lamps_.push_back(pos);
      }
      if (row == rows - 1) break;
      // The next row begins where this one ends.
      const int end_x = row % 2 == 0 ? row_length - 1 : 0;
      for (int step = 1; step < row_spacing; ++step) place(corner_ + NodePos{end_x, 0, z + step}, blank_wire);
    }
  }

  /// As a player places it: the node, then the circuit's place hooks.
  void place(NodePos pos, std::string_view name, int param2 = 0) {
    game_.blocks.load_block(BlockPos::of(pos));
    game_.map.write_node(pos, name, static_cast<std::uint8_t>(param2));
    circuit_.services.on_placenode(pos, game_.map.read_node(pos));
  }

  BenchGame bench_{flat_world()};
  Game& game_ = bench_.game();
  Client& builder_ = bench_.join("builder");
  Voltic& circuit_ = *bench_.mod<Voltic>();
  /// On the floor; the first row begins beside the lead wire that comes down.
  const NodePos corner_{lead_length + 1, 0, 0};
  const NodePos lever_pos_{0, 0, 0};
  std::vector<NodePos> lamps_;
};

/// Two minutes of a net that stays as it is (argument 0) or whose lever is flipped every second (argument 1).
void wire_net(benchmark::State& state) {
  StepMeter meter;
  WireNet net;
  meter.watch_checkpoints(net.game());
  const bool is_switching = state.range(0) != 0;
  int step = 0;
  int lit_after_lever_on = 0;
  for ([[maybe_unused]] auto iteration : state) {
    if (is_switching && step % steps_per_second == 0) net.flip_lever();
    meter.time_step(state, [&] { net.step(); });
    // Just before the lever goes off again.
    if (step % (2 * steps_per_second) == steps_per_second - 1) lit_after_lever_on += net.lit_lamps();
    ++step;
  }
  meter.report(state);
  state.counters["wires"] = wire_count;
  state.counters["lit_lamps"] = lit_after_lever_on / std::max(1.0, step / (2.0 * steps_per_second));
}

BENCHMARK(wire_net)->Arg(0)->Arg(1)->Iterations(120 * steps_per_second)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace terravox
