#pragma once

#include "builtin/game.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

/// Crafts the player's grid as often as it gives the same result. Results and leftovers go to "main", and what does
/// not fit is dropped. The craft handlers run only when a pile in the grid carries metadata.
void craft_all(Game& game, PlayerHandle player);

}  // namespace terravox
