#include "bench/circuit_scenes.hpp"

#include "builtin/game/item_registry.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "platform/map/block_loader.hpp"
#include "platform/map/map.hpp"
#include "platform/server/server.hpp"

namespace terravox {
namespace {

constexpr char blank_wire[] = "voltics:wire_00000000_off";
constexpr char lever_off[] = "voltics_walllever:wall_lever_off";
/// The lever's back is to +x.
constexpr int lever_facing = 1;
/// Two wires lead from the lever to the start of a scene: one on the lever's stone, one coming down beside it.
constexpr int lead_length = 2;

namespace net {
constexpr int rows = 10;
constexpr int row_length = 98;
/// Rows lie this far apart, so that the lamps beside one touch no other.
constexpr int row_spacing = 3;
constexpr int lamps_per_row = 10;
constexpr int lamp_spacing = 10;
static_assert(rows * row_length + (rows - 1) * (row_spacing - 1) + lead_length == WireNet::wire_count);
constexpr char lamp_off[] = "bluestone_lamp:lightstone_off";
constexpr char lamp_on[] = "bluestone_lamp:lightstone_on";
}  // namespace net

namespace line {
constexpr int books_per_shelf = 16;
constexpr char sticky_piston[] = "voltics_pistons:piston_sticky_off";
constexpr char extended_piston[] = "voltics_pistons:piston_sticky_on";
/// The pistons push towards +z.
constexpr int piston_facing = 2;
}  // namespace line

/// As a player places it: the node, then the circuit's place hooks.
void place(Game& game, Voltic& circuit, NodePos pos, std::string_view name, int param2 = 0) {
  game.blocks.load_block(BlockPos::of(pos));
  game.map.write_node(pos, name, static_cast<std::uint8_t>(param2));
  circuit.services.on_placenode(pos, game.map.read_node(pos));
}

/// The lever on its stone, whose wire comes down beside it to the first cell of the scene.
void place_lever_and_lead(Game& game, Voltic& circuit, NodePos lever) {
  place(game, circuit, lever + NodePos{1, 0, 0}, "default:stone");
  place(game, circuit, lever, lever_off, lever_facing);
  place(game, circuit, lever + NodePos{1, 1, 0}, blank_wire);
  place(game, circuit, lever + NodePos{2, 0, 0}, blank_wire);
}

void click_lever(Client& player, NodePos lever) {
  player.right_click(AimTarget::at_node(lever, lever + NodePos{-1, 0, 0}));
}

int count_nodes(const Game& game, const std::vector<NodePos>& positions, std::string_view name) {
  return static_cast<int>(
      std::ranges::count_if(positions, [&](NodePos pos) { return game.map.read_node(pos).is(name); }));
}

}  // namespace

WireNet::WireNet(Game& game, Voltic& circuit, NodePos lever) : game_(game), lever_(lever) {
  place_lever_and_lead(game, circuit, lever);
  const NodePos corner = lever + NodePos{lead_length + 1, 0, 0};
  for (int row = 0; row < net::rows; ++row) {
    const int z = row * net::row_spacing;
    for (int x = 0; x < net::row_length; ++x) place(game, circuit, corner + NodePos{x, 0, z}, blank_wire);
    for (int lamp = 0; lamp < net::lamps_per_row; ++lamp) {
      const NodePos pos = corner + NodePos{lamp * net::lamp_spacing + net::lamp_spacing / 2, 0, z + 1};
      place(game, circuit, pos, net::lamp_off);
      lamps_.push_back(pos);
    }
    if (row == net::rows - 1) break;
    // The next row begins where this one ends.
    const int end_x = row % 2 == 0 ? net::row_length - 1 : 0;
    for (int step = 1; step < net::row_spacing; ++step)
      place(game, circuit, corner + NodePos{end_x, 0, z + step}, blank_wire);
  }
}

void WireNet::flip_lever(Client& player) const {
  click_lever(player, lever_);
}

int WireNet::lit_lamps() const {
  return count_nodes(game_, lamps_, net::lamp_on);
}

PistonLine::PistonLine(Game& game, Voltic& circuit, NodePos lever) : game_(game), lever_(lever) {
  place_lever_and_lead(game, circuit, lever);
  const ItemPile book = game.items.make_item_pile("default:book");
  for (int index = 0; index < piston_count; ++index) {
    const NodePos wire = lever + NodePos{lead_length + 1 + index, 0, 0};
    place(game, circuit, wire, blank_wire);
    const NodePos piston = wire + NodePos{0, 0, 1};
    place(game, circuit, piston, line::sticky_piston, line::piston_facing);
    pistons_.push_back(piston);
    const NodePos shelf = piston + NodePos{0, 0, 1};
    place(game, circuit, shelf, "default:bookshelf");
    const InventoryHandle books = game.map.node_metadata_at(shelf).meta_node_inventory();
    for (int slot = 0; slot < line::books_per_shelf; ++slot) books.inv_set_slot("books", slot, book);
    place(game, circuit, piston + NodePos{0, 0, 2}, "default:stone");
  }
}

void PistonLine::flip_lever(Client& player) const {
  click_lever(player, lever_);
}

int PistonLine::extended_pistons() const {
  return count_nodes(game_, pistons_, line::extended_piston);
}

void settle_circuits(Game& game, const Voltic& circuit) {
  const int settling_steps = static_cast<int>((circuit.resume_time() + 1) * circuit_steps_per_second);
  for (int count = 0; count < settling_steps; ++count) game.server.step();
}

}  // namespace terravox
