#pragma once

#include "platform/players/outcome.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

/// The setting "enable_damage". Without it no player's health ever falls.
bool damage_is_enabled(const Platform& platform);

/// Passes the health handlers, clamps, tells the game, and lets the player die at 0.
void apply_health_change(OnlinePlayer& player, int change, const HealthChangeReason& reason);

/// Brings a dead player back, at the spawn unless the game places them.
Outcome respawn(OnlinePlayer& player);

}  // namespace terravox
