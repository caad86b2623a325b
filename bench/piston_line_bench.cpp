#include "bench/lever_site.hpp"
#include "builtin/game/item_registry.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr int steps_per_second = LeverSite::steps_per_second;
constexpr int piston_count = 50;
constexpr int books_per_shelf = 16;

constexpr char blank_wire[] = "voltics:wire_00000000_off";
constexpr char sticky_piston[] = "voltics_pistons:piston_sticky_off";
constexpr char extended_piston[] = "voltics_pistons:piston_sticky_on";
/// The pistons push towards +z.
constexpr int piston_facing = 2;

/// A line of sticky pistons along x, side by side, each with a full bookshelf and a stone in front of it, fed by one
/// wire along their backs from the lever.
class PistonLine {
 public:
  PistonLine() {
    build();
    site_.settle();
  }

  LeverSite& site() { return site_; }

  int extended_pistons() const {
    return static_cast<int>(std::ranges::count_if(
        pistons_, [this](NodePos pos) { return site_.game().map.read_node(pos).is(extended_piston); }));
  }

 private:
  void build() {
    for (int index = 0; index < piston_count; ++index) {
      const NodePos wire = LeverSite::lead_end + NodePos{index + 1, 0, 0};
      site_.place(wire, blank_wire);
      const NodePos piston = wire + NodePos{0, 0, 1};
      site_.place(piston, sticky_piston, piston_facing);
      pistons_.push_back(piston);
      site_.place(piston + NodePos{0, 0, 1}, "default:bookshelf");
      fill_shelf(piston + NodePos{0, 0, 1});
      site_.place(piston + NodePos{0, 0, 2}, "default:stone");
    }
  }

  void fill_shelf(NodePos pos) {
    Game& game = site_.game();
    const ItemPile book = game.items.make_item_pile("default:book");
    const InventoryHandle shelf = game.map.node_metadata_at(pos).meta_node_inventory();
    for (int slot = 0; slot < books_per_shelf; ++slot) shelf.inv_set_slot("books", slot, book);
  }

  LeverSite site_;
  std::vector<NodePos> pistons_;
};

/// Two minutes of a line whose lever is flipped every second, so that all its pistons push and pull in turn.
void piston_line(benchmark::State& state) {
  PistonLine line;
  state.counters["extended"] = run_lever_steps(state, line.site(), true, [&line] { return line.extended_pistons(); });
  state.counters["pistons"] = piston_count;
}

BENCHMARK(piston_line)->Iterations(120 * steps_per_second)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace terravox
