#pragma once

#include "builtin/game.hpp"
#include "platform/items/definitions/item_type_def.hpp"

namespace terravox {

/// The snowball's `handle_use`: throws one, which stings what it hits and leaves snow where it lands.
PileResult snow_shoot_snowball(Game& game, ItemPile& pile, PlayerHandle thrower, const AimTarget& aim);

}  // namespace terravox
