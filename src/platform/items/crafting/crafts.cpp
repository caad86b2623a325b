/*
 * Stores recipes and answers which one an input matches. define_recipe only appends a recipe and
 * the pattern made from it; evaluate_recipe and recipes_producing first call catch_up, which
 * indexes whatever is new. One index then leads from input to recipe, the other from output to
 * recipes. A match yields the product, a reduced copy of the input and the leftovers.
 */
#include "platform/items/crafting/crafts.hpp"

#include <algorithm>
#include <deque>

#include "platform/items/crafting/recipe_index.hpp"
#include "platform/items/node_matcher.hpp"
#include "support/errors.hpp"

namespace terravox {
namespace {

/// Each leftover comes from the first cell that holds its item and has left nothing yet.
void add_leftovers(CraftResult& result, ItemTable& items, const RecipePattern& pattern, const CraftGrid& grid) {
  for (const Leftover& leftover : pattern.leftovers) {
    const auto source = std::ranges::find_if(grid.cells(), [&](const CraftGrid::Cell& cell) {
      // leftover_cells doubles as the record of used cells: with two leftovers for one item that
      // lies in slots 0 and 4, the first takes 0 and the second 4.
      return std::ranges::count(result.leftover_cells, cell.slot) == 0 &&
             matches_term(items, *cell.type, leftover.used);
    });
    if (source == grid.cells().end()) continue;

    result.leftovers.push_back(items.make_item_pile(leftover.left));
    result.leftover_cells.push_back(source->slot);
  }
}

}  // namespace

/// The recipes, and the lookups over them, which catch up with recipes and aliases when they are next used.
struct Crafts::Book {
  // Deques, since growing at the end leaves their elements in place, and the indexes keep pointers
  // to them.
  std::deque<Recipe> recipes;
  std::deque<RecipePattern> patterns;

  RecipeIndex by_input;
  tsl::robin_map<const ItemType*, std::vector<const Recipe*>> by_output;
  std::size_t indexed_count = 0;
  std::uint64_t indexed_alias_revision = 0;

  void catch_up(ItemTable& items) {
    // A changed alias can alter what a recipe's names resolve to, so everything is indexed again;
    // otherwise only patterns from indexed_count on are.
    if (indexed_alias_revision != items.alias_revision()) {
      indexed_alias_revision = items.alias_revision();
      indexed_count = 0;
      by_input.clear();
      by_output.clear();
    }
    while (indexed_count < patterns.size()) index(items, patterns[indexed_count++]);
  }

  void index(ItemTable& items, const RecipePattern& pattern) {
    ItemPile output = items.make_item_pile(pattern.output);
    if (pattern.method != CraftMethod::burnable) {
      // An output that resolves to nothing would only use its ingredients up.
      if (output.pile_is_empty()) return;
      by_output[output.type()].push_back(pattern.recipe);
    }
    by_input.add(pattern, std::move(output));
  }
};

Crafts::Crafts(ItemTable& items) : items_(items), book_(std::make_unique<Book>()) {}

Crafts::~Crafts() = default;

void Crafts::define_recipe(Recipe recipe) {
  // The pattern is built from the recipe in its final place, so the recipe is stored first and
  // taken out again on refusal. That keeps both lists equally long.
  RecipePattern pattern(items_, book_->recipes.emplace_back(std::move(recipe)), book_->patterns.size());
  const bool lacks_output = pattern.output.empty() && pattern.method != CraftMethod::burnable;
  if (lacks_output || pattern.ingredients.empty()) {
    book_->recipes.pop_back();
    throw ModError(lacks_output ? "A recipe has no output" : "A recipe has no input");
  }
  book_->patterns.push_back(std::move(pattern));
}

CraftResult Crafts::evaluate_recipe(CraftMethod method, int width, std::span<const ItemPile> input) const {
  book_->catch_up(items_);
  CraftResult result{.decremented_input = {input.begin(), input.end()}};
  const CraftGrid grid(width, input);
  const RecipeIndex::Entry* match = book_->by_input.find(method, grid);
  if (!match) return result;

  result.item = match->output;
  result.seconds = match->pattern->seconds;
  for (ItemPile& pile : result.decremented_input) pile.pile_set_count(pile.pile_count() - 1);
  // Leftovers are sought in the grid of the original input, where an item still counts although
  // its last piece was just taken from the copy.
  add_leftovers(result, items_, *match->pattern, grid);
  return result;
}

CraftResult Crafts::evaluate_recipe(CraftMethod method, const ItemPile& input) const {
  return evaluate_recipe(method, 1, {&input, 1});
}

std::vector<const Recipe*> Crafts::recipes_producing(std::string_view item_name) const {
  book_->catch_up(items_);
  const ItemType* type = items_.find(item_name);
  const auto* recipes = type ? find_entry(book_->by_output, type->resolved) : nullptr;
  return recipes ? *recipes : std::vector<const Recipe*>{};
}

std::vector<const Recipe*> Crafts::all_recipes() const {
  std::vector<const Recipe*> recipes;
  // Reads the list itself, so recipes whose output resolves to nothing are included, unlike in
  // recipes_producing.
  for (const Recipe& recipe : book_->recipes) recipes.push_back(&recipe);
  return recipes;
}

}  // namespace terravox
