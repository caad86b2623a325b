#pragma once

#include <string>
#include <variant>
#include <vector>

namespace terravox {

// An ingredient is an item name, or "group:a,b" for any item rated in each of those groups. Names resolve when a
// recipe is used, so it may name items that are registered later, or never.

/// One occurrence of `used` in the input leaves `left` behind.
struct Leftover {
  std::string used;
  std::string left;
};

/// One row of a shaped recipe; the empty text is an empty cell.
struct RecipeRow {
  std::vector<std::string> cells;

  RecipeRow() = default;
  template <typename... Cells>
  RecipeRow(const Cells&... row_cells) requires(std::is_constructible_v<std::string, const Cells&>&&...)
      : cells{std::string(row_cells)...} {}
};

/// Matches anywhere in the grid, unmirrored. Empty rows and columns at its border do not count.
struct ShapedRecipe {
  std::string recipe_output;
  std::vector<RecipeRow> recipe_input;
  std::vector<Leftover> recipe_leftovers;
};

/// Matches when the grid holds these ingredients, one to a cell, in any cells.
struct AnyOrderRecipe {
  std::string recipe_output;
  std::vector<std::string> recipe_input;
  std::vector<Leftover> recipe_leftovers;
};

inline constexpr double default_cook_seconds = 3;

/// Turns one item into the output in an oven, after the cooking time.
struct SmeltingRecipe {
  std::string recipe_output;
  std::string recipe_input;
  double cook_seconds = default_cook_seconds;
  std::vector<Leftover> recipe_leftovers;
};

/// Makes an item a fuel that keeps an oven burning for the given time.
struct BurnableRecipe {
  std::string recipe_input;
  double burn_seconds = 1;
  std::vector<Leftover> recipe_leftovers;
};

/// Any recipe, as mods define it.
using Recipe = std::variant<ShapedRecipe, AnyOrderRecipe, SmeltingRecipe, BurnableRecipe>;

}  // namespace terravox
