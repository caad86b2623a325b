#pragma once

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// Whether the player is visible and holds something that the mob likes.
bool follow_holding(const Mob& mob, PlayerHandle player);

/// Picks, drops or follows a player, and lets a swimmer flop that is out of its medium.
void follow_flop(Mob& mob);

}  // namespace terravox
