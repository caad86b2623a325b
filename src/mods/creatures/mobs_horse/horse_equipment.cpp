/*
 * Defines the horse armours, the horseshoes and the saddle as items with their recipes, and finds
 * a piece of equipment by its item name. Registration runs over the material tables here, but the
 * lookups search `horseshoes` and `horse_armors`. A new material therefore needs an entry on both
 * sides with the same item name, or the item could be crafted but not recognised as tack.
 */
#include "mods/creatures/mobs_horse/horse_equipment.hpp"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

/// A material of horseshoes or armour, by the last part of the item's name.
struct TackMaterial {
  // Goes into both the item name and the picture: for armour "steel" gives mobs_horse:armor_steel
  // and mobs_horse_armor_steel_inv.png. Changing a key renames the item.
  std::string_view key;
  std::string_view title;
  std::string_view ingredient;
};

constexpr TackMaterial horseshoe_materials[] = {
    {"steel", "Steel", "default:steel_ingot"}, {"gold", "Gold", "default:gold_ingot"},
    {"diamond", "Diamond", "default:diamond"}, {"emerald", "Emerald", "default:emerald"},
    {"ruby", "Ruby", "default:ruby"},
};

constexpr TackMaterial armor_materials[] = {
    {"steel", "Steel", "default:steel_ingot"}, {"gold", "Gold", "default:gold_ingot"},
    {"diamond", "Diamond", "default:diamond"}, {"emerald", "Emerald", "default:emerald"},
    {"ruby", "Ruby", "default:ruby"},          {"chain", "Chain", "fire:basic_flame"},
};

/// The armour is turned in the hand as a craft item is.
constexpr int armor_wield_view = 3;

// An arch of five pieces: one at the top and two on each side.
ShapedRecipe horseshoe_recipe(const std::string& name, std::string_view material) {
  const std::string m(material);
  return ShapedRecipe{name, {{"", m, ""}, {m, "", m}, {m, "", m}}};
}

// Takes six pieces, two in each row. The middle row is filled from the left, which sets the
// pattern apart from a symmetrical one.
ShapedRecipe armor_recipe(const std::string& name, std::string_view material) {
  const std::string m(material);
  return ShapedRecipe{name, {{m, "", m}, {m, m, ""}, {m, "", m}}};
}

void define_horseshoes(Game& game, const Translator& S) {
  for (const TackMaterial& material : horseshoe_materials) {
    const std::string name = fmt::format("mobs_horse:horseshoe_{}", material.key);
    // The title is put together before it is translated, so translations need the whole phrase,
    // such as "Steel Horseshoes".
    game.items.define_tool(name, {
                                     .item_title = S(fmt::format("{} Horseshoes", material.title)),
                                     .icon_texture = fmt::format("mobs_horse_horseshoes_{}_inv.png", material.key),
                                     .group_ratings = {{"nohit", 1}},
                                 });
    game.crafts.define_recipe(horseshoe_recipe(name, material.ingredient));
  }
}

void define_horse_armors(Game& game, const Translator& S) {
  for (const TackMaterial& material : armor_materials) {
    const std::string name = fmt::format("mobs_horse:armor_{}", material.key);
    game.items.define_tool(name, {
                                     .item_title = S(fmt::format("{} Horse Armor", material.title)),
                                     .icon_texture = fmt::format("mobs_horse_armor_{}_inv.png", material.key),
                                     .group_ratings = {{"nohit", 1}, {"wieldview", armor_wield_view}},
                                 });
    game.crafts.define_recipe(armor_recipe(name, material.ingredient));
  }
}

void define_saddle(Game& game, const Translator& S) {
  // The leading colon belongs to the registration alone, where it allows a name outside the mod's
  // own prefix. The recipe and the click checks use the bare name.
  game.items.define_craft_item(fmt::format(":{}", saddle_item), {
                                                                    .item_title = S("Saddle"),
                                                                    .icon_texture = "mobs_saddle.png",
                                                                    .group_ratings = {{"flammable", 2}, {"nohit", 1}},
                                                                });
  const std::string leather = "mobs:leather";
  const std::string steel = "default:steel_ingot";
  // Seven leather around two steel ingots.
  game.crafts.define_recipe(ShapedRecipe{
      std::string(saddle_item), {{leather, leather, leather}, {leather, steel, leather}, {leather, steel, leather}}});
}

}  // namespace

// The empty name means no shoes and yields the bare hooves, while an unknown item yields null. A
// caller asking whether something is a horseshoe must rule out the empty name first, as fits_menu
// does. The result points into the table and is not the caller's to free.
const Horseshoes* find_horseshoes(std::string_view item) {
  if (item.empty()) return &bare_hooves;
  const auto found = std::ranges::find(horseshoes, item, &Horseshoes::item);
  return found == std::end(horseshoes) ? nullptr : found;
}

// Unlike the shoes, the empty name has no special answer here; whatever the table does not list
// gives null.
const HorseArmor* find_horse_armor(std::string_view item) {
  const auto found = std::ranges::find(horse_armors, item, &HorseArmor::item);
  return found == std::end(horse_armors) ? nullptr : found;
}

void define_horse_equipment(Game& game, const Translator& S) {
  define_horse_armors(game, S);
  define_horseshoes(game, S);
  define_saddle(game, S);
}

}  // namespace terravox
