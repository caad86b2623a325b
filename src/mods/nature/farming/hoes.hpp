#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/game.hpp"
#include "platform/items/crafting/recipe.hpp"
#include "platform/items/definitions/item_type_def.hpp"

namespace terravox {

class Translator;
struct TextColors;

/// A hoe lasts about `max_uses` tillings; -1 makes one that never wears out.
struct HoeDef {
  std::string item_title;
  std::string icon_texture;
  int max_uses = 30;
  /// The item or "group:" term of the recipe made for it.
  std::string material;
  /// A recipe of its own, in place of the one made from `material`.
  std::optional<std::vector<RecipeRow>> recipe_input;
  GroupRatings group_ratings;
};

/// Registers the hoe under any mod's prefix, with its recipe.
void register_hoe(Game& game, std::string_view name, HoeDef definition);

/// Tills the top of untilled ground under air into dry farmland. Gives the worn pile, or nothing when nothing was
/// tilled or the user is in creative mode.
PileResult hoe_on_use(Game& game, ItemPile& pile, PlayerHandle user, const AimTarget& aim, int uses);

/// The seven hoes of the game.
void define_hoes(Game& game, const Translator& S, const TextColors& colors);

}  // namespace terravox
