#pragma once

#include <array>
#include <string_view>

#include "platform/items/definitions/item_type_def.hpp"

namespace terravox {

/// The first words of an old form of item string. No item or alias may take them, and they resolve to nothing.
inline constexpr std::array<std::string_view, 10> forbidden_item_names{
    "MaterialItem", "MaterialItem2", "MaterialItem3", "NodeItem", "node",
    "CraftItem",    "craft",         "MBOItem",       "ToolItem", "tool"};

/// Each fills a field that is unset from the item's legacy fields.
void adopt_legacy_image(ItemTypeDef& item);
void adopt_legacy_capabilities(ToolTypeDef& tool);

/// Adds the cooking and fuel recipes that the item's legacy fields describe.
void define_legacy_recipes(Crafts& crafts, const ItemTypeDef& item);

}  // namespace terravox
