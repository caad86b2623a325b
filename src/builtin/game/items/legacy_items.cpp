/*
 * Turns an item's `legacy` fields into their current counterparts without changing them. The adopt
 * functions write only where the current field is unset, so a value given directly wins. The
 * recipes take `registered_name` as their input, so the item must have its name by then.
 */
#include "builtin/game/items/legacy_items.hpp"

#include "platform/items/crafting/crafts.hpp"

namespace terravox {

void adopt_legacy_image(ItemTypeDef& item) {
  if (item.icon_texture.empty() && item.legacy.legacy_image) item.icon_texture = *item.legacy.legacy_image;
}

void adopt_legacy_capabilities(ToolTypeDef& tool) {
  const LegacyItemFields& legacy = tool.legacy;
  // An interval or a non-empty set of weights is enough on its own to give the tool capabilities.
  if (tool.dig_capabilities || (!legacy.legacy_punch_interval && legacy.legacy_tool_weights.empty())) return;

  tool.dig_capabilities = DigCapabilities{.cap_punch_interval = legacy.legacy_punch_interval};
}

void define_legacy_recipes(Crafts& crafts, const ItemTypeDef& item) {
  const LegacyItemFields& legacy = item.legacy;
  if (!legacy.legacy_cook_result.empty()) {
    crafts.define_recipe(SmeltingRecipe{.recipe_output = legacy.legacy_cook_result,
                                        .recipe_input = item.registered_name,
                                        .cook_seconds = legacy.legacy_cook_seconds.value_or(default_cook_seconds)});
  }
  // Zero seconds still makes a fuel recipe; a negative or unset time makes none.
  if (legacy.legacy_burn_seconds && *legacy.legacy_burn_seconds >= 0) {
    crafts.define_recipe(
        BurnableRecipe{.recipe_input = item.registered_name, .burn_seconds = *legacy.legacy_burn_seconds});
  }
}

}  // namespace terravox
