/*
 * Brings the different kinds of crafting recipe into the single flat form that the guide shows,
 * and splits a group entry into its groups.
 */
#include "mods/player/craftguide/guide_recipe.hpp"

#include <algorithm>

#include "support/overloaded.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr std::string_view group_prefix = "group:";

// Shorter rows are padded to the longest one, so that a cell's position gives its row and column.
// Rows {a} and {b, c} give width 2 and the entries a, "", b, c. Empty cells at the very end are
// cut off again.
GuideRecipe flatten(const ShapedRecipe& recipe) {
  std::size_t width = 0;
  for (const RecipeRow& row : recipe.recipe_input) width = std::max(width, row.cells.size());

  std::vector<std::string> entries;
  for (const RecipeRow& row : recipe.recipe_input) {
    entries.insert(entries.end(), row.cells.begin(), row.cells.end());
    entries.resize(entries.size() + width - row.cells.size());
  }
  while (!entries.empty() && entries.back().empty()) entries.pop_back();
  return {.width = static_cast<int>(width), .entries = std::move(entries), .output = recipe.recipe_output};
}

}  // namespace

std::optional<GuideRecipe> make_guide_recipe(const Recipe& recipe) {
  using Result = std::optional<GuideRecipe>;
  const auto shaped = [](const ShapedRecipe& grid) -> Result { return flatten(grid); };
  const auto any_order = [](const AnyOrderRecipe& mix) -> Result {
    return GuideRecipe{.entries = mix.recipe_input, .output = mix.recipe_output};
  };
  const auto smelting = [](const SmeltingRecipe& smelt) -> Result {
    return GuideRecipe{
        .cook_seconds = smelt.cook_seconds, .width = 1, .entries = {smelt.recipe_input}, .output = smelt.recipe_output};
  };
  const auto fuel = [](const BurnableRecipe&) -> Result { return std::nullopt; };
  // A new kind of recipe will not compile here until it has a lambda of its own.
  return std::visit(Overloaded{shaped, any_order, smelting, fuel}, recipe);
}

// For "group:a,b" this gives a and b, as views into the entry, whose text must outlive them.
std::vector<std::string_view> groups_of_entry(std::string_view entry) {
  if (!entry.starts_with(group_prefix)) return {};
  return split_text(entry.substr(group_prefix.size()), ',');
}

}  // namespace terravox
