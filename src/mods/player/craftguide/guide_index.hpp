#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mods/player/craftguide/guide_recipe.hpp"
#include "support/name_map.hpp"
#include "support/ratings.hpp"

namespace terravox {

/// What the guide knows of an item.
struct GuideItem {
  std::string title;
  std::string long_description;
  GroupRatings groups;
  double burn_seconds = 0;
  /// A hidden item is never listed, but can still be an ingredient.
  bool is_hidden = false;
  std::vector<GuideRecipe> recipes;
};

/// Every item's recipes and usages. The server builds it from its registry, and a client from what it was sent.
class GuideIndex {
 public:
  GuideIndex() = default;
  explicit GuideIndex(NameMap<GuideItem> items);

  const GuideItem* find_item(std::string_view name) const { return find_entry(items_, name); }
  std::span<const GuideRecipe> recipes_of(std::string_view name) const;
  /// Where a recipe takes the item through a group, the item stands in that group's place.
  std::span<const GuideRecipe> usages_of(std::string_view name) const;

  /// The items that are not hidden and have a recipe or a usage, by name.
  const std::vector<std::string>& shown_list() const { return shown_; }
  bool is_shown(std::string_view name) const;
  /// The shown items whose name or lower-cased title holds the text.
  std::vector<std::string_view> search(std::string_view filter) const;

  /// The item that is drawn for an entry with these groups.
  std::string group_icon(std::span<const std::string_view> groups) const;

 private:
  using GroupUsages = NameMap<std::vector<const GuideRecipe*>>;

  void note_ingredients(const GuideRecipe& recipe, GroupUsages& group_usages);
  void add_group_usages(const std::string& name, const GuideItem& item, const GroupUsages& group_usages);

  NameMap<GuideItem> items_;
  NameMap<std::vector<GuideRecipe>> usages_;
  std::vector<std::string> shown_;
};

}  // namespace terravox
