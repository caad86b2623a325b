#pragma once

#include "builtin/game.hpp"
#include "platform/items/definitions/item_type_def.hpp"

namespace terravox {

class Bucket;

/// The use of an empty bucket: it fills from a liquid source, and otherwise clicks the creature or punches the node
/// that it points at, as the hand would.
PileResult take_liquid(Game& game, const Bucket& bucket, ItemPile& pile, PlayerHandle user, const AimTarget& aim);

}  // namespace terravox
