#pragma once

#include "mods/player/inventory/creative/creative_tabs.hpp"
#include "platform/items/item_type.hpp"

namespace terravox {

bool is_hidden_from_creative(const ItemTypeDef& item);

/// Whether a registered item belongs on the tab. It may belong on several.
bool tab_lists_item(CreativeTabId tab, const ItemType& type);

}  // namespace terravox
