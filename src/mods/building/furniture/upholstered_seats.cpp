#include "mods/building/furniture/upholstered_seats.hpp"

#include <array>

#include "builtin/game/facing.hpp"
#include "builtin/game/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/game/placing.hpp"
#include "mods/building/furniture/seats.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"
#include "support/text.hpp"

namespace terravox {
namespace {

constexpr std::array<NodePos, 4> beside_by_facing{{{1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 0, 1}}};
/// One sits a little lower on cushions than on wood.
constexpr Vec3 cushion_sink{0, -0.1, 0};

bool takes_item_from(const Game& game, PlayerHandle player) {
  return !game.operations.creative_for(player.player_login_name());
}

/// Into the same piece of that colour, when there is one.
bool dye_upholstered(Game& game, NodePos pos, Node node, PlayerHandle clicker, ItemPile& pile) {
  if (game.operations.position_protected(pos, clicker.player_login_name())) return false;

  const std::string& dye = pile.pile_item_name();
  if (dye.find("dye:") == std::string::npos) return false;

  const std::string_view own_name = std::string_view(node.name()).substr(node.name().find(':') + 1);
  const std::string_view kind = own_name.substr(0, own_name.find('_'));
  const std::string recolored = "3d_furniture:" + std::string(kind) + "_" + dye.substr(dye.find(':') + 1);
  if (!game.items.find_node(recolored)) return false;

  game.map.exchange_node(pos, recolored, node.param2);
  if (takes_item_from(game, clicker)) pile.pile_take();
  return true;
}

/// A sofa offers its second seat when the first is taken. Nothing when both are.
std::optional<Vec3> free_seat(const Game& game, SeatCount seats, NodePos pos, Node node, PlayerHandle player) {
  if (!is_seat_taken(game, pos.center(), player)) return pos.center();
  if (seats == SeatCount::one) return std::nullopt;

  const NodePos second = neighbour_seat(pos, node.param2);
  if (is_seat_taken(game, second.center(), player)) return std::nullopt;
  return second.center();
}

bool is_free_cell(const Map& map, NodePos pos) {
  const Node node = map.read_node(pos);
  return node.definition() && !node.is_ignore() && node.traits().is_replaceable;
}

}  // namespace

NodePos neighbour_seat(NodePos pos, int facing) {
  return pos + beside_by_facing[static_cast<std::size_t>(facing) % beside_by_facing.size()];
}

void use_upholstered(Game& game, PlayerApi& bodies, SeatCount seats, NodePos pos, Node node, PlayerHandle clicker,
                     ItemPile& pile) {
  if (!clicker || dye_upholstered(game, pos, node, clicker, pile)) return;

  if (bodies.player_attached(clicker)) {
    stand_player(bodies, clicker);
    return;
  }
  if (vector::length(clicker.player_motion()) > 0) return;

  if (const auto seat = free_seat(game, seats, pos, node, clicker))
    sit_player(game, bodies, clicker, *seat + cushion_sink);
}

bool can_dig_upholstered(const Game& game, NodePos pos, PlayerHandle digger) {
  if (digger.player_login_name().empty()) return true;

  const NodePos beside = neighbour_seat(pos, game.map.read_node(pos).param2);
  return !is_seat_taken(game, pos.center(), digger) && !is_seat_taken(game, beside.center(), digger);
}

PileResult place_sofa(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
  if (!placer || !aim.is_node()) return pile;
  if (auto answer = let_pointed_node_answer(game, pile, placer, aim)) return answer;

  const bool replaces_pointed = game.map.read_node(aim.aim_node_pos).traits().is_replaceable;
  const NodePos seat = replaces_pointed ? aim.aim_node_pos : aim.aim_place_pos;
  const int facing = facing_from_direction(placer.player_look_vector()) % static_cast<int>(beside_by_facing.size());
  const NodePos beside = neighbour_seat(seat, facing);

  const std::string& name = placer.player_login_name();
  if (game.operations.position_protected(seat, name) || game.operations.position_protected(beside, name)) return pile;
  if (!is_free_cell(game.map, seat) || !is_free_cell(game.map, beside)) return pile;

  game.map.clear_node(beside);
  game.map.write_node(seat, replace_all(pile.pile_item_name(), "_inv", ""), static_cast<std::uint8_t>(facing));
  game.effects.play_sound({"default_place_node_hard"}, {.at_position = seat.center()});

  if (takes_item_from(game, placer)) pile.pile_take();
  return pile;
}

}  // namespace terravox
