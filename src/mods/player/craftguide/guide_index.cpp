/*
 * Works out which recipes use each item, and answers lookups and searches over the result. The
 * constructor first files recipes under the items they name and, in a temporary table, under the
 * groups they name; it then matches the items that are not hidden against that table. The table
 * points at recipes inside items_, so items_ must not change while it is in use.
 */
#include "mods/player/craftguide/guide_index.hpp"

#include <algorithm>

#include "support/text/text.hpp"

namespace terravox {
namespace {

struct GroupIcon {
  std::string_view group;
  std::string_view item;
};

constexpr GroupIcon group_icons[] = {
    {"dye", "dye:red"},
    {"wool", "wool:red"},
    {"coal", "default:coal_lump"},
    {"vessel", "vessels:glass_bottle"},
    {"flower", "flowers:dandelion_yellow"},
    {"water_bucket", "bucket:bucket_water"},
    {"voltic_conductor_craftable", "voltics:wire_00000000_off"},
    {"stone", "default:cobble"},
    {"algae", "ocean:ammania_bonsai"},
};

// Gives true for an empty list, which is why group_entry_taking() rules out plain item entries
// first.
bool is_in_all(const GuideItem& item, std::span<const std::string_view> groups) {
  return std::ranges::all_of(groups, [&](std::string_view group) { return item.groups.rating(group) != 0; });
}

/// The recipe's first group entry that takes the item, or null.
const std::string* group_entry_taking(const GuideRecipe& recipe, const GuideItem& item) {
  for (const std::string& entry : recipe.entries) {
    const std::vector<std::string_view> groups = groups_of_entry(entry);
    if (!groups.empty() && is_in_all(item, groups)) return &entry;
  }
  return nullptr;
}

}  // namespace

// Two passes, so that an item is tried only against the recipes that name one of its groups.
GuideIndex::GuideIndex(NameMap<GuideItem> items) : items_(std::move(items)) {
  GroupUsages group_usages;
  for (const auto& [name, item] : items_) {
    for (const GuideRecipe& recipe : item.recipes) note_ingredients(recipe, group_usages);
  }
  for (const auto& [name, item] : items_) {
    if (item.is_hidden) continue;
    add_group_usages(name, item, group_usages);
    // The group usages must be in before this test, or an item used only through a group would be
    // left out. Names are added in the map's order, which is_shown() relies on for its binary
    // search.
    if (!item.recipes.empty() || usages_.contains(name)) shown_.push_back(name);
  }
}

std::span<const GuideRecipe> GuideIndex::recipes_of(std::string_view name) const {
  const GuideItem* item = find_item(name);
  return item ? std::span(item->recipes) : std::span<const GuideRecipe>();
}

std::span<const GuideRecipe> GuideIndex::usages_of(std::string_view name) const {
  const std::vector<GuideRecipe>* usages = find_entry(usages_, name);
  return usages ? std::span(*usages) : std::span<const GuideRecipe>();
}

bool GuideIndex::is_shown(std::string_view name) const {
  return std::ranges::binary_search(shown_, name, std::less<>{});
}

std::vector<std::string_view> GuideIndex::search(std::string_view filter) const {
  std::vector<std::string_view> found;
  for (const std::string& name : shown_) {
    // The title is lower-cased here but the filter is not, so the caller must pass it in lower
    // case.
    const bool matches =
        text_contains(name, filter) || text_contains(lower_text_unicode(find_item(name)->title), filter);
    if (matches) found.push_back(name);
  }
  return found;
}

// A single group is tried first in the table and then as a namesake, "sand" as "default:sand".
// Failing that, or with several groups, the first item by name that is not hidden and is in all of
// them is taken.
std::string GuideIndex::group_icon(std::span<const std::string_view> groups) const {
  if (groups.size() == 1) {
    const auto icon = std::ranges::find(group_icons, groups.front(), &GroupIcon::group);
    if (icon != std::end(group_icons)) return std::string(icon->item);

    std::string namesake = std::string("default:").append(groups.front());
    if (items_.contains(namesake)) return namesake;
  }
  for (const auto& [name, item] : items_) {
    if (!item.is_hidden && is_in_all(item, groups)) return name;
  }
  return ":unknown";
}

void GuideIndex::note_ingredients(const GuideRecipe& recipe, GroupUsages& group_usages) {
  for (auto entry = recipe.entries.begin(); entry != recipe.entries.end(); ++entry) {
    // An entry counts at its first place only: for A, A, B the second A is skipped, so the recipe
    // is filed once under A.
    const bool is_repeated = std::find(recipe.entries.begin(), entry, *entry) != entry;
    if (entry->empty() || is_repeated) continue;

    const std::vector<std::string_view> groups = groups_of_entry(*entry);
    if (groups.empty()) usages_[*entry].push_back(recipe);
    for (const std::string_view group : groups) {
      std::vector<const GuideRecipe*>& takers = group_usages[std::string(group)];
      // Entries such as "group:a" and "group:a,b" name one group twice. A recipe's entries are
      // handled in one run, so comparing with the last taker is enough.
      if (takers.empty() || takers.back() != &recipe) takers.push_back(&recipe);
    }
  }
}

void GuideIndex::add_group_usages(const std::string& name, const GuideItem& item, const GroupUsages& group_usages) {
  for (const auto& group : item.groups) {
    const std::vector<const GuideRecipe*>* takers = find_entry(group_usages, group.name);
    if (!takers) continue;

    for (const GuideRecipe* recipe : *takers) {
      const std::string* entry = group_entry_taking(*recipe, item);
      // The replacement is made in a copy, at each cell equal to the matched entry. That entry
      // belongs to the original recipe, so it keeps its value while the copy's cells change.
      // usages_[name] is reached only on a match, since the constructor takes the mere presence of
      // a name as a usage.
      if (entry) std::ranges::replace(usages_[name].emplace_back(*recipe).entries, *entry, name);
    }
  }
}

}  // namespace terravox
