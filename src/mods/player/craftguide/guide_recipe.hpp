#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/items/crafting/recipe.hpp"

namespace terravox {

/// A recipe as the guide shows it.
struct GuideRecipe {
  /// Set for smelting.
  std::optional<double> cook_seconds;
  /// The grid's columns; 0 for a recipe without a shape.
  int width = 0;
  /// Row by row, up to the last filled cell: an item name, "group:a,b", or the empty text for an empty cell.
  std::vector<std::string> entries;
  /// An item name, perhaps with a count.
  std::string output;

  bool is_shapeless() const { return !cook_seconds && width == 0; }
  std::string_view output_item() const { return std::string_view(output).substr(0, output.find(' ')); }
};

/// Nothing for a fuel.
std::optional<GuideRecipe> make_guide_recipe(const Recipe& recipe);

/// The groups that an entry names; none for an item.
std::vector<std::string_view> groups_of_entry(std::string_view entry);

}  // namespace terravox
