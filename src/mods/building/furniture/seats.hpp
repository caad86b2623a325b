#pragma once

#include "builtin/game.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

class PlayerApi;

/// Seats keep no record of who sits on them: a seat is taken while another player is this close to it.
inline constexpr double seat_reach = 0.25;

/// Whether a player other than `self` is within reach of the seat.
bool is_seat_taken(const Game& game, Vec3 seat, PlayerHandle self = {});

/// Moves the player onto the seat, holds him there and plays the sitting pose a moment later.
void sit_player(Game& game, PlayerApi& bodies, PlayerHandle player, Vec3 seat);
/// Lets a player go who sits, lies or rides; anyone else is left alone.
void stand_player(PlayerApi& bodies, PlayerHandle player);

}  // namespace terravox
