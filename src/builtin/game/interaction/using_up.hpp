#pragma once

#include "builtin/game.hpp"
#include "builtin/game/operations.hpp"

namespace terravox {

/// Takes the one item that an action used, except from a player in creative mode.
inline void use_up_one(Game& game, PlayerHandle user, ItemPile& pile) {
  if (!game.operations.creative_for(user.player_login_name())) pile.pile_take();
}

}  // namespace terravox
