#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/items/crafting/recipe.hpp"

namespace terravox {

/// The item that a mark stands for in a recipe written as rows of marks.
struct RecipeMark {
  char mark;
  std::string_view item;
};

/// The rows of a recipe written as marks, such as {"##", "#|", " |"}: a mark of the key becomes its item, any other
/// character a free cell. An empty text adds no row, so that a pattern of fixed size may hold fewer rows.
std::vector<RecipeRow> rows_from_marks(std::span<const std::string_view> pattern, std::span<const RecipeMark> key);

}  // namespace terravox
