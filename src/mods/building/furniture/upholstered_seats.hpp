#pragma once

#include "builtin/game.hpp"
#include "platform/items/definitions/item_type_def.hpp"

namespace terravox {

class PlayerApi;

/// An armchair seats one, a sofa two.
enum class SeatCount { one, two };

/// The cell beside a sofa or an armchair, on its right-hand side: a sofa's second seat. Any facing will do.
NodePos neighbour_seat(NodePos pos, int facing);

/// The right-click of a sofa or armchair: a dye recolours it, else the player sits down, or gets up if he is held.
void use_upholstered(Game& game, PlayerApi& bodies, SeatCount seats, NodePos pos, Node node, PlayerHandle clicker,
                     ItemPile& pile);
/// Refused while another player sits on it or on the cell beside it.
bool can_dig_upholstered(const Game& game, NodePos pos, PlayerHandle digger);
/// The `handle_place` of a sofa item: it needs its own cell and the one beside it, which it clears.
PileResult place_sofa(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim);

}  // namespace terravox
