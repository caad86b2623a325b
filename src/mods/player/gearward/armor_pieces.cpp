/*
 * Crosses the table of piece kinds with the table of materials, and registers a tool and a shaped
 * recipe for each pair. The slot number ties it all together: it picks the kind, the material's
 * level and heal chance, and the element group. The underwater mask is added at the end, outside
 * the tables and without a recipe.
 */
#include "mods/player/gearward/armor_pieces.hpp"

#include <optional>

#include <fmt/format.h>

#include "builtin/tongulib/translator.hpp"
#include "mods/player/gearward/gearward.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/items/crafting/recipe_marks.hpp"

namespace terravox {
namespace {

// What the pieces of one slot share across materials. Boots give two rows, which leaves the third
// view empty.
struct PieceKind {
  std::string_view name;
  std::string_view title;
  /// The rows of its recipe, with an "M" wherever the material goes.
  std::array<std::string_view, 3> pattern;
};

/// In the order of the armor slots.
constexpr PieceKind piece_kinds[armor_slot_count] = {
    {"helmet", "Helmet", {"MMM", "M-M", "---"}},
    {"chestplate", "Chestplate", {"M-M", "MMM", "MMM"}},
    {"leggings", "Leggings", {"MMM", "M-M", "M-M"}},
    {"boots", "Boots", {"M-M", "M-M"}},
};

// What the pieces of one material share. Both arrays go by slot: helmet, chestplate, leggings,
// boots.
struct ArmorMaterial {
  std::string_view name;
  std::string_view title;
  std::string_view ingredient;
  std::array<int, armor_slot_count> levels;
  std::array<int, armor_slot_count> heal_chances;
  // Unset, the piece gets no "armor_use" group at all.
  std::optional<int> wear_per_hit;
  // A member pointer, because the table is built at compile time while the colours arrive as an
  // argument. Null means a title without a colour.
  std::string TextColors::*color = nullptr;
};

constexpr ArmorMaterial armor_materials[] = {
    {"leather", "Leather", "mobs:leather", {5, 15, 10, 5}, {0, 0, 0, 0}, 100},
    {"steel", "Steel", "default:steel_ingot", {10, 20, 15, 10}, {5, 5, 5, 5}, 250},
    {"gold", "Golden", "default:gold_ingot", {15, 25, 20, 15}, {10, 10, 10, 10}, 500},
    {"diamond", "Diamond", "default:diamond", {20, 30, 25, 20}, {15, 15, 15, 15}, 750},
    {"emerald", "Emerald", "default:emerald", {20, 30, 25, 20}, {15, 15, 15, 15}, 1000, &TextColors::emerald},
    {"ruby", "Ruby", "default:ruby", {15, 25, 20, 15}, {20, 15, 15, 15}, std::nullopt, &TextColors::ruby},
    {"chain", "Chain", "fire:basic_flame", {15, 25, 20, 15}, {10, 10, 10, 10}, 500},
};

// A steel chestplate, slot 1, comes out with "armor_heal" 5, "armor_torso" 20 and "armor_use" 250.
GroupRatings groups_of(const ArmorMaterial& material, int slot) {
  GroupRatings groups{{"armor_heal", material.heal_chances.at(slot)}};
  groups.set(armor_element_groups.at(slot), material.levels.at(slot));
  if (material.wear_per_hit) groups.set("armor_use", *material.wear_per_hit);
  return groups;
}

std::vector<RecipeRow> recipe_rows(const PieceKind& kind, std::string_view ingredient) {
  const RecipeMark key[] = {{'M', ingredient}};
  return rows_from_marks(kind.pattern, key);
}

}  // namespace

void define_armor_pieces(Game& game, Armor& armor, const TextColors& colors, const Translator& translate) {
  for (const ArmorMaterial& material : armor_materials) {
    for (int slot = 0; slot < armor_slot_count; ++slot) {
      const PieceKind& kind = piece_kinds[slot];
      // The material must stay the last word after an underscore: the check for a full set reads
      // it from there, as "steel" from "gearward:helmet_steel".
      const std::string name = fmt::format("gearward:{}_{}", kind.name, material.name);
      ToolTypeDef piece{.item_title = translate(fmt::format("{} {}", material.title, kind.title)),
                        .icon_texture = fmt::format("gearward_inv_{}_{}.png", kind.name, material.name),
                        .group_ratings = groups_of(material, slot)};
      armor.register_armor(name,
                           {.item = std::move(piece), .desc_color = material.color ? colors.*material.color : ""});
      game.crafts.define_recipe(ShapedRecipe{name, recipe_rows(kind, material.ingredient)});
    }
  }

  // It competes for the head slot with a level of only 1. Its last word is "mask", which matches
  // none of the materials above, so wearing it rules out a full set of them.
  ToolTypeDef mask{
      .item_title = translate("Underwater Mask"),
      .icon_texture = "gearward_inv_helmet_mask.png",
      .group_ratings = {{"armor_head", 1}, {"armor_mask", 10}, {"armor_use", 600}, {"not_in_creative_inventory", 1}},
  };
  armor.register_armor("gearward:helmet_mask", {.item = std::move(mask)});
}

}  // namespace terravox
