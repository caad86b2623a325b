#pragma once

#include "builtin/game.hpp"
#include "support/geometry/node_pos.hpp"
#include "support/random.hpp"

namespace terravox {

/// Adds a village chest's loot to the chest there: always apples, often bread and steel, now and then steel tools.
/// A position without a chest's list gets nothing.
void fill_chest(Game& game, SeededRandom& random, NodePos pos);

}  // namespace terravox
