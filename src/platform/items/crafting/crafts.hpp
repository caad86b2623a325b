#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/items/crafting/recipe.hpp"
#include "platform/items/piles/item_pile.hpp"

namespace terravox {

class ItemTable;

/// `normal` takes in the shaped and the any-order recipes.
enum class CraftMethod { normal, smelting, burnable };

/// What a recipe makes of the input, and what it leaves of it.
struct CraftResult {
  /// Empty without a match, and for a fuel.
  ItemPile item;
  /// Cooking or burning time; 0 without a match.
  double seconds = 0;
  /// The input less one item from each filled cell; unchanged without a match.
  std::vector<ItemPile> decremented_input;
  /// What the used items leave behind. They are not in `decremented_input`.
  std::vector<ItemPile> leftovers;
  /// For each leftover, the cell that it came from.
  std::vector<int> leftover_cells;
};

/// The recipes, indexed so that a lookup does not grow with their number.
class Crafts {
 public:
  explicit Crafts(ItemTable& items);
  ~Crafts();

  /// Throws `ModError` for a recipe without input or, fuels aside, without output.
  void define_recipe(Recipe recipe);

  /// Changes nothing. Of several matches, the one with fewer group cells wins, then the later one.
  CraftResult evaluate_recipe(CraftMethod method, int width, std::span<const ItemPile> input) const;
  /// For the one slot of an oven.
  CraftResult evaluate_recipe(CraftMethod method, const ItemPile& input) const;

  /// In the order they were defined. The recipes stay valid as long as the game.
  std::vector<const Recipe*> recipes_producing(std::string_view item_name) const;
  std::vector<const Recipe*> all_recipes() const;

 private:
  struct Book;

  ItemTable& items_;
  std::unique_ptr<Book> book_;
};

}  // namespace terravox
