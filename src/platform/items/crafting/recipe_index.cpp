/*
 * Finds the recipe for a grid through hashed keys. add files each pattern under a single key: the
 * sum of its names if it has no group cells, otherwise whichever of its names and groups has the
 * fewest entries so far. find therefore tries each key that a matching pattern could be under, and
 * best_under matches the candidates in full. Returned entries live in those lists, so a later add
 * can invalidate them.
 */
#include "platform/items/crafting/recipe_index.hpp"

#include <algorithm>
#include <limits>

#include "support/name_map.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

// Keys are hashes. Two that collide only lengthen a list, since every entry is matched in full.

enum class KeyKind : std::uint64_t { all_names, one_name, one_group };

std::uint64_t make_key(KeyKind kind, CraftMethod method, std::size_t cells, std::uint64_t content) {
  // Kind and method take two bits each, below the cell count: one smelting cell by name gives 16 +
  // 4 + 1 = 21.
  const std::uint64_t family = cells << 4 | static_cast<std::uint64_t>(method) << 2 | static_cast<std::uint64_t>(kind);
  return scramble(scramble(family) + content);
}

/// A sum of these stands for several names in any order.
std::uint64_t name_hash(const ItemType& type) {
  // Scrambled before summing, since plain indexes 1 + 4 and 2 + 3 would give the same sum. An
  // alias hashes like its item.
  return scramble(type.resolved->index);
}

std::uint64_t group_hash(std::string_view group) {
  return std::hash<std::string_view>{}(group);
}

std::uint64_t all_names_key(const RecipePattern& pattern) {
  std::uint64_t names = 0;
  // Needs a named item in each ingredient, so only patterns without group cells may come here.
  for (const Ingredient& ingredient : pattern.ingredients) names += name_hash(*ingredient.named);
  return make_key(KeyKind::all_names, pattern.method, pattern.ingredients.size(), names);
}

std::uint64_t all_names_key(CraftMethod method, const CraftGrid& grid) {
  std::uint64_t names = 0;
  for (const CraftGrid::Cell& cell : grid.cells()) names += name_hash(*cell.type);
  return make_key(KeyKind::all_names, method, grid.cells().size(), names);
}

}  // namespace

void RecipeIndex::add(const RecipePattern& pattern, ItemPile output) {
  const Key key = pattern.group_cells == 0 ? all_names_key(pattern) : least_used_key(pattern);
  entries_by_key_[key].push_back({&pattern, std::move(output)});
}

const RecipeIndex::Entry* RecipeIndex::find(CraftMethod method, const CraftGrid& grid) const {
  const Entry* best = best_under(all_names_key(method, grid), method, grid, nullptr);
  // Fewer group cells win, and patterns without them that fit this grid are all under this one
  // key, so the other keys cannot hold a better match.
  if (best && best->pattern->group_cells == 0) return best;

  const auto cells = grid.cells();
  for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
    // Eight cells of one item would look up the same keys eight times; only the first is tried.
    const bool was_tried = std::ranges::find(cells.begin(), cell, cell->type, &CraftGrid::Cell::type) != cell;
    if (was_tried) continue;

    best = best_under(make_key(KeyKind::one_name, method, cells.size(), name_hash(*cell->type)), method, grid, best);
    for (const auto& group : *cell->type->groups) {
      best = best_under(make_key(KeyKind::one_group, method, cells.size(), group_hash(group.name)), method, grid, best);
    }
  }
  return best;
}

// Any of these keys would be correct, because find tries them all; the shortest list keeps lookups
// quick. If a name has 2 entries and a group 40, the name is chosen; on a tie the one considered
// first stays.
RecipeIndex::Key RecipeIndex::least_used_key(const RecipePattern& pattern) const {
  Key least_used = 0;
  std::size_t fewest = std::numeric_limits<std::size_t>::max();
  const auto consider = [&](KeyKind kind, std::uint64_t content) {
    const Key key = make_key(kind, pattern.method, pattern.ingredients.size(), content);
    const auto* entries = find_entry(entries_by_key_, key);
    const std::size_t uses = entries ? entries->size() : 0;
    if (uses >= fewest) return;
    least_used = key;
    fewest = uses;
  };

  for (const Ingredient& ingredient : pattern.ingredients) {
    if (ingredient.named) consider(KeyKind::one_name, name_hash(*ingredient.named));
    for (const std::string_view group : ingredient.groups) consider(KeyKind::one_group, group_hash(group));
  }
  return least_used;
}

const RecipeIndex::Entry* RecipeIndex::best_under(Key key, CraftMethod method, const CraftGrid& grid,
                                                  const Entry* best) const {
  const auto* entries = find_entry(entries_by_key_, key);
  if (!entries) return best;

  for (const Entry& entry : *entries) {
    const RecipePattern& pattern = *entry.pattern;
    // The method is checked again because keys can collide. An entry that would not win is passed
    // over before the full match.
    if (pattern.method != method || (best && !pattern.wins_over(*best->pattern))) continue;
    if (pattern.matches(grid)) best = &entry;
  }
  return best;
}

}  // namespace terravox
