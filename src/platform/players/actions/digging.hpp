#pragma once

#include "platform/players/outcome.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

struct OnlinePlayer;

/// Punches the node, and begins to dig what is there afterwards.
DigStart begin_dig(OnlinePlayer& player, NodePos pos);

/// Checks the node, the reach, the tool and the time again, and then lets the node's dig handler take it.
Outcome complete_dig(OnlinePlayer& player);

}  // namespace terravox
