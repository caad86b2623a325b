/*
 * Handles the right-click, the dig test and the placing of upholstered pieces. A click tries a dye
 * first and looks for a seat only when none was applied. The second cell is never stored: it is
 * worked out from the node's facing with the same table that placing uses, so sitting, digging and
 * placing agree on where it lies.
 */
#include "mods/building/furniture/upholstered_seats.hpp"

#include <array>

#include "builtin/game/interaction/reaching_placement.hpp"
#include "mods/building/furniture/seats.hpp"
#include "mods/world/dye/recoloring.hpp"
#include "platform/map/map.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

// Indexed by facing 0 to 3, so the order of the entries must not change.
constexpr std::array<NodePos, 4> beside_by_facing{{{1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 0, 1}}};
/// One sits a little lower on cushions than on wood.
constexpr Vec3 cushion_sink{0, -0.1, 0};

/// Into the same piece of that colour: the kind is what its name holds between the colon and the first underscore.
bool dye_upholstered(Game& game, NodePos pos, Node node, PlayerHandle clicker, ItemPile& pile) {
  // From "3d_furniture:sofa_red" this leaves "sofa_red" and then "sofa"; with the colour blue the
  // target is "3d_furniture:sofa_blue".
  const std::string_view own_name = std::string_view(node.name()).substr(node.name().find(':') + 1);
  const std::string kind(own_name.substr(0, own_name.find('_')));
  return recolor_with_held_dye(game, pos, node, clicker, pile, [&kind](std::string_view color) {
    return "3d_furniture:" + kind + "_" + std::string(color);
  });
}

/// A sofa offers its second seat when the first is taken. Nothing when both are.
std::optional<Vec3> free_seat(const Game& game, SeatCount seats, NodePos pos, Node node, PlayerHandle player) {
  // The player is passed along so that his own body next to the seat does not count as a sitter.
  if (!is_seat_taken(game, pos.center(), player)) return pos.center();
  if (seats == SeatCount::one) return std::nullopt;

  const NodePos second = neighbour_seat(pos, node.param2);
  if (is_seat_taken(game, second.center(), player)) return std::nullopt;
  return second.center();
}

}  // namespace

NodePos neighbour_seat(NodePos pos, int facing) {
  // The remainder keeps any value within the table: facing 6 gives entry 2, which is -x. A
  // negative one wraps round as unsigned, so -1 gives entry 3.
  return pos + beside_by_facing[static_cast<std::size_t>(facing) % beside_by_facing.size()];
}

void use_upholstered(Game& game, PlayerApi& bodies, SeatCount seats, NodePos pos, Node node, PlayerHandle clicker,
                     ItemPile& pile) {
  if (!clicker || dye_upholstered(game, pos, node, clicker, pile)) return;

  // The captured references hold only during this call, which is enough because use_seat asks for
  // the seat at once and does not keep the finder.
  use_seat(game, bodies, clicker, [&]() -> std::optional<Vec3> {
    const std::optional<Vec3> seat = free_seat(game, seats, pos, node, clicker);
    if (!seat) return std::nullopt;
    // Added after the search, which measures from the cell's centre. The sitter ends up 0.1 below
    // it, well within the seat_reach of 0.25, so the next search still finds him.
    return *seat + cushion_sink;
  });
}

bool can_dig_upholstered(const Game& game, NodePos pos, PlayerHandle digger) {
  // A digger without a login name is not held up by sitters.
  if (digger.player_login_name().empty()) return true;

  const NodePos beside = neighbour_seat(pos, game.map.read_node(pos).param2);
  return !is_seat_taken(game, pos.center(), digger) && !is_seat_taken(game, beside.center(), digger);
}

PileResult place_sofa(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
  if (!placer) return pile;
  // The item "3d_furniture:sofa_inv_red" places the node "3d_furniture:sofa_red".
  return place_reaching_node(game, pile, placer, aim,
                             {.node = replace_all(pile.pile_item_name(), "_inv", ""),
                              .reach = beside_by_facing,
                              .place_sound = "default_place_node_hard"});
}

}  // namespace terravox
