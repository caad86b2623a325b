#pragma once

#include <string>

#include "builtin/game.hpp"
#include "builtin/game/handlers.hpp"
#include "platform/items/definitions/item_type_def.hpp"

namespace terravox {

/// The `handle_use` of a food: `make_eat_handler(2)`, or `make_eat_handler(6, "farming:bowl")`.
ItemHandler make_eat_handler(int health_change, std::string replacement = {}, int poison = 0);

/// Eats one item of the pile, unless an item-eat handler takes over. Gives the pile to wield.
ItemPile eat_item_now(Game& game, const Meal& meal, ItemPile& pile, PlayerHandle user, const AimTarget& aim = {});

}  // namespace terravox
