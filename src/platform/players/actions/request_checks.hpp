#pragma once

#include "platform/items/definitions/aim_target.hpp"
#include "platform/items/inventories/inventory_moves.hpp"
#include "platform/players/outcome.hpp"

namespace terravox {

/// The player is alive and holds "interact".
Outcome check_may_interact(const OnlinePlayer& player);

/// The target is within reach and can be pointed at. Aiming at nothing always passes.
Outcome check_aim(const OnlinePlayer& player, const AimTarget& aim);

/// The list is the player's own, a node's within reach, in a detached inventory open to them, or in their open form.
Outcome check_list_access(const OnlinePlayer& player, const SlotAddress& slot);

}  // namespace terravox
