#pragma once

#include "platform/items/definitions/node_type_def.hpp"

namespace terravox {

/// The node whose powers the empty hand has while it lies in a player's list "hand".
NodeTypeDef make_hand(bool creative_mode);

}  // namespace terravox
