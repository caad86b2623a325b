#pragma once

#include "platform/items/definitions/aim_target.hpp"
#include "platform/players/outcome.hpp"

namespace terravox {

struct OnlinePlayer;

Outcome use_wielded_item(OnlinePlayer& player, const AimTarget& aim);

/// On a node, unless the player sneaks, it opens the node's form; then it runs the item's place handler, but not on a
/// node that has a form and no right-click handler. Elsewhere it is the secondary use, and clicks an object.
Outcome press_place_key(OnlinePlayer& player, const AimTarget& aim);

Outcome drop_wielded_item(OnlinePlayer& player);

}  // namespace terravox
