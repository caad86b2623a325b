#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/items/crafting/crafts.hpp"

namespace terravox {

/// A filled cell of a recipe or of an input, counted from the top left of the box around all filled cells.
struct CellPlace {
  int column = 0;
  int row = 0;

  friend bool operator==(CellPlace, CellPlace) = default;
};

/// The filled cells of an input, row by row.
class CraftGrid {
 public:
  struct Cell {
    const ItemType* type;
    CellPlace place;
    /// Its index in the input.
    int slot;
  };

  CraftGrid(int width, std::span<const ItemPile> input);

  std::span<const Cell> cells() const { return cells_; }

 private:
  std::vector<Cell> cells_;
};

/// What a filled cell of a recipe accepts: one item, or any that is rated in all the groups.
struct Ingredient {
  /// Null for a group term.
  const ItemType* named = nullptr;
  std::vector<std::string_view> groups;
  CellPlace place;

  Ingredient(ItemTable& items, std::string_view term, CellPlace cell_place = {});

  bool accepts(const ItemType& type) const;
};

/// A recipe of any kind in the one form that matching needs. It refers to the recipe's texts.
struct RecipePattern {
  const Recipe* recipe;
  /// Counts the recipes in the order they were defined.
  std::size_t serial;
  CraftMethod method = CraftMethod::normal;
  bool is_shaped = false;
  /// Row by row.
  std::vector<Ingredient> ingredients;
  int group_cells = 0;
  std::string_view output;
  double seconds = 0;
  std::span<const Leftover> leftovers;

  RecipePattern(ItemTable& items, const Recipe& source, std::size_t source_serial);

  bool matches(const CraftGrid& grid) const;
  /// The one with fewer group cells wins, then the later one.
  bool wins_over(const RecipePattern& other) const;
};

}  // namespace terravox
