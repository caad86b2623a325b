#pragma once

#include <string>
#include <string_view>

#include "platform/items/piles/item_pile.hpp"

namespace terravox {

class ItemTable;

// An item string is `name [count [wear ["key=text;key=text"]]]`. Within the quotes a backslash protects the next
// character, and `\xHH` is a byte. A field without "=" has the empty key.

/// One line, without the parts at its end that have their default value.
std::string format_item_string(const ItemPile& pile);

/// Count and wear are clamped to their ranges. Text that cannot be read gives an empty pile.
ItemPile parse_item_string(std::string_view text, ItemTable& items);

}  // namespace terravox
