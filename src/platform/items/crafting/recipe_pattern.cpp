/*
 * Brings recipes and inputs into one form, a list of filled cells, and decides whether they match.
 * Both lists are shifted into the top left corner, so a shaped recipe matches wherever it lies in
 * the input. Shaped patterns and single ingredients are compared cell by cell; several ingredients
 * in any order need a search that gives each its own cell. Patterns keep pointers into the recipe
 * and the item table, so both must outlive them.
 */
#include "platform/items/crafting/recipe_pattern.hpp"

#include <algorithm>

#include "platform/items/node_matcher.hpp"
#include "support/overloaded.hpp"

namespace terravox {
namespace {

/// Moves cells, listed row by row, so that no empty row or column lies above them or to their left.
void shift_into_corner(auto& cells) {
  if (cells.empty()) return;

  // The list goes row by row, so the first cell has the lowest row and only the column needs a
  // search. Cells at (2, 1) and (1, 2) end at (1, 0) and (0, 1).
  CellPlace corner = cells.front().place;
  for (const auto& cell : cells) corner.column = std::min(corner.column, cell.place.column);
  for (auto& cell : cells) cell.place = {cell.place.column - corner.column, cell.place.row - corner.row};
}

void add_row(std::vector<Ingredient>& ingredients, ItemTable& items, std::span<const std::string> terms, int row = 0) {
  for (int column = 0; column < std::ssize(terms); ++column) {
    // An empty term still counts as a column, so gaps between ingredients survive.
    if (!terms[column].empty()) ingredients.emplace_back(items, terms[column], CellPlace{column, row});
  }
}

/// Gives each ingredient a cell of its own. Taking the first cell that fits is not enough: a group term might take
/// the only cell that another ingredient accepts, and must then move on to a different one.
class CellAssignment {
 public:
  CellAssignment(std::span<const Ingredient> ingredients, const CraftGrid& grid)
      : ingredients_(ingredients), cells_(grid.cells()), claims_(cells_.size()) {}

  bool serves_all() {
    return std::ranges::all_of(ingredients_, [this](const Ingredient& next) { return find_cell(next, next); });
  }

 private:
  struct Claim {
    const Ingredient* holder = nullptr;
    /// For whom the cell was last tried, so that each search tries it once.
    const Ingredient* tried_for = nullptr;
  };

  // Tries free cells first, then held ones whose holder can move. If a group term holds cell 0 and
  // the newcomer accepts only that one, the second pass sends the group term to cell 1 and gives
  // cell 0 to the newcomer.
  bool find_cell(const Ingredient& seeker, const Ingredient& newcomer) {
    for (const bool displacing : {false, true}) {
      for (std::size_t cell = 0; cell < cells_.size(); ++cell) {
        Claim& claim = claims_[cell];
        if ((claim.holder != nullptr) != displacing || claim.tried_for == &newcomer) continue;
        if (!seeker.accepts(*cells_[cell].type)) continue;

        // Marked before the recursion, so that a chain of moves cannot come back to this cell and
        // must end.
        claim.tried_for = &newcomer;
        if (displacing && !find_cell(*claim.holder, newcomer)) continue;
        claim.holder = &seeker;
        return true;
      }
    }
    return false;
  }

  std::span<const Ingredient> ingredients_;
  std::span<const CraftGrid::Cell> cells_;
  std::vector<Claim> claims_;
};

}  // namespace

CraftGrid::CraftGrid(int width, std::span<const ItemPile> input) {
  // A width of 0 would divide by zero below; anything under 1 becomes a single column.
  width = std::max(width, 1);
  cells_.reserve(input.size());
  for (int slot = 0; slot < std::ssize(input); ++slot) {
    // In width 3, slot 5 is column 2 of row 1.
    if (!input[slot].pile_is_empty()) cells_.push_back({input[slot].type(), {slot % width, slot / width}, slot});
  }
  shift_into_corner(cells_);
}

Ingredient::Ingredient(ItemTable& items, std::string_view term, CellPlace cell_place)
    : groups(groups_of_term(term)), place(cell_place) {
  if (groups.empty()) named = &items.intern(term);
}

bool Ingredient::accepts(const ItemType& type) const {
  // The resolved type is read at each match, not when the pattern is built, so a later change of
  // it counts.
  return named ? named->resolved == &type : is_rated_in_all(type, groups);
}

RecipePattern::RecipePattern(ItemTable& items, const Recipe& source, std::size_t source_serial)
    : recipe(&source), serial(source_serial) {
  const auto read_shaped = [&](const ShapedRecipe& shaped) {
    is_shaped = true;
    output = shaped.recipe_output;
    std::size_t cells = 0;
    for (const RecipeRow& terms : shaped.recipe_input) cells += terms.cells.size();
    ingredients.reserve(cells);
    int row = 0;
    for (const RecipeRow& terms : shaped.recipe_input) add_row(ingredients, items, terms.cells, row++);
  };
  const auto read_any_order = [&](const AnyOrderRecipe& any_order) {
    output = any_order.recipe_output;
    ingredients.reserve(any_order.recipe_input.size());
    add_row(ingredients, items, any_order.recipe_input);
  };
  const auto read_smelting = [&](const SmeltingRecipe& smelting) {
    method = CraftMethod::smelting;
    output = smelting.recipe_output;
    seconds = smelting.cook_seconds;
    add_row(ingredients, items, {&smelting.recipe_input, 1});
  };
  const auto read_burnable = [&](const BurnableRecipe& burnable) {
    method = CraftMethod::burnable;
    seconds = burnable.burn_seconds;
    add_row(ingredients, items, {&burnable.recipe_input, 1});
  };
  std::visit(Overloaded{read_shaped, read_any_order, read_smelting, read_burnable}, source);

  shift_into_corner(ingredients);
  leftovers = std::visit([](const auto& kind) { return std::span(kind.recipe_leftovers); }, source);
  group_cells = static_cast<int>(std::ranges::count(ingredients, nullptr, &Ingredient::named));
}

bool RecipePattern::matches(const CraftGrid& grid) const {
  // With equal counts, giving each ingredient its own cell also uses up the whole input.
  if (grid.cells().size() != ingredients.size()) return false;
  if (!is_shaped && ingredients.size() > 1) return CellAssignment(ingredients, grid).serves_all();

  return std::ranges::equal(ingredients, grid.cells(), [](const Ingredient& ingredient, const CraftGrid::Cell& cell) {
    return ingredient.place == cell.place && ingredient.accepts(*cell.type);
  });
}

bool RecipePattern::wins_over(const RecipePattern& other) const {
  return group_cells != other.group_cells ? group_cells < other.group_cells : serial > other.serial;
}

}  // namespace terravox
