#pragma once

#include "builtin/game.hpp"
#include "platform/items/definitions/node_type_def.hpp"

namespace terravox {

// The default values of a definition are its member initialisers. The default slots look their operation up at each
// call, so a mod that replaces an operation changes every item that has no handler of its own.

/// Fills the unset place, secondary-use and drop slots that the item's kind has a default for.
void fill_default_slots(ItemTypeDef& item);
/// Fills the unset punch and dig slots.
void fill_default_slots(NodeTypeDef& node);

}  // namespace terravox
