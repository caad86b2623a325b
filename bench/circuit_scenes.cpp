/*
 * Builds two circuit scenes node by node, each fed by a wall lever, and reads their state back
 * from the map. Scene nodes go through place_circuit_node, so the circuit hears of each one as it
 * is laid. The constructors keep the positions of the lamps or pistons, and the counting methods
 * later look up which node stands at each of them. Building leaves work queued in the circuit, so
 * settle_circuits belongs between building a scene and measuring it.
 */
#include "bench/circuit_scenes.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/map/map.hpp"
#include "platform/server/server.hpp"

namespace terravox {
namespace {

constexpr char blank_wire[] = "voltics:wire_00000000_off";
constexpr char lever_off[] = "voltics_walllever:wall_lever_off";
/// The lever's back is to +x.
constexpr int lever_facing = 1;
constexpr int lead_length = lever_lead_length;

namespace net {
constexpr int rows = 10;
constexpr int row_length = 98;
/// Rows lie this far apart, so that the lamps beside one touch no other.
constexpr int row_spacing = 3;
constexpr int lamps_per_row = 10;
constexpr int lamp_spacing = 10;
// 10 rows of 98 wires are 980, the 9 joins of 2 wires add 18, and the lead's 2 make 1,000.
static_assert(rows * row_length + (rows - 1) * (row_spacing - 1) + lead_length == WireNet::wire_count);
constexpr char lamp_on[] = "bluestone_lamp:lightstone_on";
}  // namespace net

namespace line {
constexpr int books_per_shelf = 16;
constexpr char sticky_piston[] = "voltics_pistons:piston_sticky_off";
constexpr char extended_piston[] = "voltics_pistons:piston_sticky_on";
/// The pistons push towards +z.
constexpr int piston_facing = 2;
}  // namespace line

// The state is in the node's name, so a lamp or piston in its other state is not counted.
int count_nodes(const Game& game, const std::vector<NodePos>& positions, std::string_view name) {
  return static_cast<int>(
      std::ranges::count_if(positions, [&](NodePos pos) { return game.map.read_node(pos).is(name); }));
}

// The aim is at the lever's -x side, as the stone is behind it at +x.
void click_lever(Client& player, NodePos lever) {
  player.right_click(AimTarget::at_node(lever, lever + NodePos{-1, 0, 0}));
}

}  // namespace

// The block is loaded before the write, and the hook gets the node as read back from the map, so
// it sees what was really stored.
void place_circuit_node(Game& game, Voltic& circuit, NodePos pos, std::string_view name, int param2) {
  game.blocks.load_block(BlockPos::of(pos));
  game.map.write_node(pos, name, static_cast<std::uint8_t>(param2));
  circuit.services.on_placenode(pos, game.map.read_node(pos));
}

void place_lever_and_lead(Game& game, Voltic& circuit, NodePos lever) {
  // The stone comes first, so that the lever has its support when its own place hook runs.
  place_circuit_node(game, circuit, lever + NodePos{1, 0, 0}, "default:stone");
  place_circuit_node(game, circuit, lever, lever_off, lever_facing);
  place_circuit_node(game, circuit, lever + NodePos{1, 1, 0}, blank_wire);
  place_circuit_node(game, circuit, lever + NodePos{2, 0, 0}, blank_wire);
}

WireNet::WireNet(Game& game, Voltic& circuit, NodePos lever) : game_(game), lever_(lever) {
  place_lever_and_lead(game, circuit, lever);
  // The lead's last wire is at x = 2 from the lever, so the first row starts at x = 3.
  const NodePos corner = lever + NodePos{lead_length + 1, 0, 0};
  for (int row = 0; row < net::rows; ++row) {
    const int z = row * net::row_spacing;
    for (int x = 0; x < net::row_length; ++x) place_circuit_node(game, circuit, corner + NodePos{x, 0, z}, blank_wire);
    for (int lamp = 0; lamp < net::lamps_per_row; ++lamp) {
      // Lamps stand at x = 5, 15 and so on to 95, clear of the joins at x = 0 and 97.
      const NodePos pos = corner + NodePos{lamp * net::lamp_spacing + net::lamp_spacing / 2, 0, z + 1};
      place_circuit_node(game, circuit, pos, circuit_lamp_off);
      lamps_.push_back(pos);
    }
    // A join after the last row would lead nowhere and take the net past its 1,000 wires.
    if (row == net::rows - 1) break;
    // The next row begins where this one ends.
    const int end_x = row % 2 == 0 ? net::row_length - 1 : 0;
    // Fills the two nodes between the rows, at x = 97 after even rows and x = 0 after odd ones, so
    // that the current snakes through.
    for (int step = 1; step < net::row_spacing; ++step)
      place_circuit_node(game, circuit, corner + NodePos{end_x, 0, z + step}, blank_wire);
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
  for (int index = 0; index < piston_count; ++index) {
    const NodePos wire = lever + NodePos{lead_length + 1 + index, 0, 0};
    place_circuit_node(game, circuit, wire, blank_wire);
    pistons_.push_back(place_loaded_piston(game, circuit, wire));
  }
}

void PistonLine::flip_lever(Client& player) const {
  click_lever(player, lever_);
}

int PistonLine::extended_pistons() const {
  return count_nodes(game_, pistons_, line::extended_piston);
}

NodePos place_loaded_piston(Game& game, Voltic& circuit, NodePos wire) {
  const NodePos piston = wire + NodePos{0, 0, 1};
  place_circuit_node(game, circuit, piston, line::sticky_piston, line::piston_facing);
  const NodePos shelf = piston + NodePos{0, 0, 1};
  place_circuit_node(game, circuit, shelf, "default:bookshelf");
  const ItemPile book = game.items.make_item_pile("default:book");
  const InventoryHandle books = game.map.node_metadata_at(shelf).meta_node_inventory();
  // The inventory belongs to the shelf's position, so the shelf must stand there before slots 0 to
  // 15 are filled.
  for (int slot = 0; slot < line::books_per_shelf; ++slot) books.inv_set_slot("books", slot, book);
  place_circuit_node(game, circuit, piston + NodePos{0, 0, 2}, "default:stone");
  return piston;
}

bool is_lit_lamp(Node node) {
  return node.is(net::lamp_on);
}

bool is_extended_piston(Node node) {
  return node.is(line::extended_piston);
}

void settle_circuits(Game& game, const Voltic& circuit) {
  // One second more than the resume time: if that were 4 seconds, 5 * 20 = 100 steps would run.
  const int settling_steps = static_cast<int>((circuit.resume_time() + 1) * circuit_steps_per_second);
  for (int count = 0; count < settling_steps; ++count) game.server.step();
}

}  // namespace terravox
