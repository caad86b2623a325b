#pragma once

#include <cstdint>
#include <vector>

#include <tsl/robin_map.h>

#include "platform/items/crafting/recipe_pattern.hpp"

namespace terravox {

/// Narrows the recipes down to the few that an input could match.
///
/// A recipe of names alone is filed under all of them together. One with groups is filed under a single name or
/// group of its own, the least used so far, and looked for under every name and group that the input has.
/// Ratings are read only when matching, so the index holds until an alias changes.
class RecipeIndex {
 public:
  struct Entry {
    const RecipePattern* pattern;
    ItemPile output;
  };

  void add(const RecipePattern& pattern, ItemPile output);
  void clear() { entries_by_key_.clear(); }

  /// The winning match, or null. Valid until the index changes.
  const Entry* find(CraftMethod method, const CraftGrid& grid) const;

 private:
  using Key = std::uint64_t;

  Key least_used_key(const RecipePattern& pattern) const;
  /// The winner among `best` and the matches that are filed under the key.
  const Entry* best_under(Key key, CraftMethod method, const CraftGrid& grid, const Entry* best) const;

  tsl::robin_map<Key, std::vector<Entry>> entries_by_key_;
};

}  // namespace terravox
