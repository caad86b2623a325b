#pragma once

#include "platform/items/definitions/aim_target.hpp"
#include "platform/players/outcome.hpp"

namespace terravox {

struct OnlinePlayer;

/// Hits a node or an object with the wielded item.
Outcome punch_target(OnlinePlayer& player, const AimTarget& aim);

}  // namespace terravox
