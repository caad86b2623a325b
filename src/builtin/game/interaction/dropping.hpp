#pragma once

#include <optional>

#include "builtin/game.hpp"
#include "platform/items/definitions/item_type_def.hpp"

namespace terravox {

/// Puts the pile into the player's "main" list. What does not fit is dropped at the position, or else where the player
/// stands.
void give_or_drop(Game& game, PlayerHandle player, ItemPile pile, std::optional<Vec3> position = {});

/// Throws a pile up from the position with a random sideways speed, through `Operations::drop_item_stack`.
void toss_item(Game& game, Vec3 position, ItemPile pile);

/// What `Operations::drop_item_stack` starts as. Mods call that member.
PileResult core_drop_item_stack(Game& game, ItemPile& pile, PlayerHandle dropper, Vec3 position);

}  // namespace terravox
