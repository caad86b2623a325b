#include "bench/bench_game.hpp"
#include "bench/step_meter.hpp"
#include "builtin/game/item_registry.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "platform/map/block_loader.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr int steps_per_second = 20;
constexpr int piston_count = 50;
/// The wire from the lever to the start of the line.
constexpr int lead_length = 2;
constexpr int books_per_shelf = 16;

constexpr char blank_wire[] = "voltics:wire_00000000_off";
constexpr char lever[] = "voltics_walllever:wall_lever_off";
constexpr char sticky_piston[] = "voltics_pistons:piston_sticky_off";
constexpr char extended_piston[] = "voltics_pistons:piston_sticky_on";
/// The lever's back is to +x.
constexpr int lever_facing = 1;
/// The pistons push towards +z.
constexpr int piston_facing = 2;

/// A line of sticky pistons along x, side by side, each with a full bookshelf and a stone in front of it, fed by one
/// wire along their backs from a lever at its start. Its player stands by the lever, so that the blocks stay loaded.
class PistonLine {
 public:
  PistonLine() {
    builder_.go_to(lever_pos_.center() + Vec3{0, 0, -2});
    for (int count = 0; count < steps_per_second; ++count) game_.server.step();
    build();
    const int settling_steps = static_cast<int>((circuit_.resume_time() + 1) * steps_per_second);
    for (int count = 0; count < settling_steps; ++count) game_.server.step();
  }

  Game& game() { return game_; }
  void step() { game_.server.step(); }

  void flip_lever() { builder_.right_click(AimTarget::at_node(lever_pos_, lever_pos_ + NodePos{-1, 0, 0})); }

  int extended_pistons() const {
    return static_cast<int>(
        std::ranges::count_if(pistons_, [this](NodePos pos) { return game_.map.read_node(pos).is(extended_piston); }));
  }

 private:
  void build() {
    // As in the wire net: the lever powers the wire on its stone, which comes down to the floor beside it.
    place(lever_pos_ + NodePos{1, 0, 0}, "default:stone");
    place(lever_pos_, lever, lever_facing);
    place(lever_pos_ + NodePos{1, 1, 0}, blank_wire);
    place(lever_pos_ + NodePos{2, 0, 0}, blank_wire);
    for (int index = 0; index < piston_count; ++index) {
      const NodePos wire = first_wire_ + NodePos{index, 0, 0};
      place(wire, blank_wire);
      const NodePos piston = wire + NodePos{0, 0, 1};
      place(piston, sticky_piston, piston_facing);
      pistons_.push_back(piston);
      place(piston + NodePos{0, 0, 1}, "default:bookshelf");
      fill_shelf(piston + NodePos{0, 0, 1});
      place(piston + NodePos{0, 0, 2}, "default:stone");
    }
  }

  void fill_shelf(NodePos pos) {
    const InventoryHandle shelf = game_.map.node_metadata_at(pos).meta_node_inventory();
    for (int slot = 0; slot < books_per_shelf; ++slot) shelf.inv_set_slot("books", slot, book_);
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
  const ItemPile book_ = game_.items.make_item_pile("default:book");
  const NodePos lever_pos_{0, 0, 0};
  const NodePos first_wire_{lead_length + 1, 0, 0};
  std::vector<NodePos> pistons_;
};

/// Two minutes of a line whose lever is flipped every second, so that all its pistons push and pull in turn.
void piston_line(benchmark::State& state) {
  StepMeter meter;
  PistonLine line;
  meter.watch_checkpoints(line.game());
  int step = 0;
  int extended_after_lever_on = 0;
  for ([[maybe_unused]] auto iteration : state) {
    if (step % steps_per_second == 0) line.flip_lever();
    meter.time_step(state, [&] { line.step(); });
    // Just before the lever goes off again.
    if (step % (2 * steps_per_second) == steps_per_second - 1) extended_after_lever_on += line.extended_pistons();
    ++step;
  }
  meter.report(state);
  state.counters["pistons"] = piston_count;
  state.counters["extended"] = extended_after_lever_on / std::max(1.0, step / (2.0 * steps_per_second));
}

BENCHMARK(piston_line)->Iterations(120 * steps_per_second)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace terravox
