/*
 * Translates a recipe drawn as text into rows of item names, looking each character up in the key,
 * where the first entry for it counts.
 */
#include "platform/items/crafting/recipe_marks.hpp"

#include <algorithm>

namespace terravox {

std::vector<RecipeRow> rows_from_marks(std::span<const std::string_view> pattern, std::span<const RecipeMark> key) {
  std::vector<RecipeRow> rows;
  for (const std::string_view marks : pattern) {
    if (marks.empty()) continue;

    RecipeRow& row = rows.emplace_back();
    for (const char mark : marks) {
      const auto meant = std::ranges::find(key, mark, &RecipeMark::mark);
      // The empty name holds the column, so later cells stay in place.
      row.cells.emplace_back(meant == key.end() ? std::string_view() : meant->item);
    }
  }
  return rows;
}

}  // namespace terravox
