#pragma once

#include "platform/items/digging/dig_capabilities.hpp"
#include "platform/map/node.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

// A player works with the wielded item, else with the item in the list "hand", else with the built-in hand.

/// By the first of the three that can dig the node. The wear is the wielded item's: 0 when a hand does the digging.
DigParameters player_dig_parameters(const Platform& platform, PlayerHandle player, Node node);

/// Of the first of the three that has any.
const DigCapabilities& player_punch_capabilities(const Platform& platform, PlayerHandle player);

/// In nodes from the eyes, by the first of the three that states one.
double player_reach(const Platform& platform, PlayerHandle player);

}  // namespace terravox
