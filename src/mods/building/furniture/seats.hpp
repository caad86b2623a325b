#pragma once

#include <functional>
#include <optional>

#include "builtin/game.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

class PlayerApi;

/// Seats keep no record of who sits on them: a seat is taken while another player is this close to it.
inline constexpr double seat_reach = 0.25;

/// Whether a player other than `self` is within reach of the seat.
bool is_seat_taken(const Game& game, Vec3 seat, PlayerHandle self = {});

/// Where a player would sit down: nothing while the seat is taken.
using SeatFinder = std::function<std::optional<Vec3>()>;

/// A player who sits, lies or rides gets up instead, and a moving one is refused. Anyone else is moved onto the seat
/// that is free, held there and shown sitting a moment later.
void use_seat(Game& game, PlayerApi& bodies, PlayerHandle player, const SeatFinder& free_seat);
/// Lets a player go who sits, lies or rides; anyone else is left alone.
void stand_player(PlayerApi& bodies, PlayerHandle player);

}  // namespace terravox
