#pragma once

#include "builtin/game.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

/// Sets up the hotbar and the lists of a joining player, and puts the plain hand in place.
void equip_player(Game& game, PlayerHandle player);

void give_starting_items(Game& game, PlayerHandle player);

/// Scatters what a dead player carried in "main", and says where.
void drop_belongings(Game& game, PlayerHandle player);

}  // namespace terravox
