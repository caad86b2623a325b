#include "bench/lever_site.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr int steps_per_second = LeverSite::steps_per_second;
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
constexpr char lamp_off[] = "bluestone_lamp:lightstone_off";

/// A net of wire on the floor of a flat world: rows along x joined end to end into one line, fed by the lever at its
/// start, with lamps beside each row.
class WireNet {
 public:
  WireNet() {
    build();
    site_.settle();
  }

  LeverSite& site() { return site_; }

  int lit_lamps() const {
    return static_cast<int>(std::ranges::count_if(
        lamps_, [this](NodePos pos) { return site_.game().map.read_node(pos).is("bluestone_lamp:lightstone_on"); }));
  }

 private:
  void build() {
    for (int row = 0; row < rows; ++row) {
      const int z = row * row_spacing;
      for (int x = 0; x < row_length; ++x) site_.place(corner_ + NodePos{x, 0, z}, blank_wire);
      for (int lamp = 0; lamp < lamps_per_row; ++lamp) {
        const NodePos pos = corner_ + NodePos{lamp * lamp_spacing + lamp_spacing / 2, 0, z + 1};
        site_.place(pos, lamp_off);
        lamps_.push_back(pos);
      }
      if (row == rows - 1) break;
      // The next row begins where this one ends.
      const int end_x = row % 2 == 0 ? row_length - 1 : 0;
      for (int step = 1; step < row_spacing; ++step) site_.place(corner_ + NodePos{end_x, 0, z + step}, blank_wire);
    }
  }

  LeverSite site_;
  /// On the floor; the first row begins beside the lead wire that comes down.
  const NodePos corner_ = LeverSite::lead_end + NodePos{1, 0, 0};
  std::vector<NodePos> lamps_;
};

/// Two minutes of a net that stays as it is (argument 0) or whose lever is flipped every second (argument 1).
void wire_net(benchmark::State& state) {
  WireNet net;
  const bool is_switching = state.range(0) != 0;
  state.counters["lit_lamps"] = run_lever_steps(state, net.site(), is_switching, [&net] { return net.lit_lamps(); });
  state.counters["wires"] = wire_count;
}

BENCHMARK(wire_net)->Arg(0)->Arg(1)->Iterations(120 * steps_per_second)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace terravox
