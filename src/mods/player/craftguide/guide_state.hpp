#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "mods/player/craftguide/guide_index.hpp"
#include "platform/forms/form_fields.hpp"

namespace terravox {

/// The guide inside the inventory form.
inline constexpr std::string_view craft_guide_inventory_page = "craftguide:craftguide_inv";
/// The guide as a form of its own: `pages.set_page(player, craft_guide_page, true)`.
inline constexpr std::string_view craft_guide_page = "craftguide:craftguide";

inline constexpr int guide_columns = 9;
inline constexpr int guide_items_per_page = 4 * guide_columns;
inline constexpr std::string_view guide_search_field = "Dfilter";
/// Tells an item's button in the list from its button in the recipe on show.
inline constexpr std::string_view listed_item_suffix = "_inv";

/// What a submission of the guide asks of its form.
enum class GuideAnswer { nothing, rebuild, close };

/// Where one reader is in the guide. It holds nothing of the index, so it outlasts a new one.
struct CraftGuideState {
  /// Lower-cased.
  std::string filter;
  /// Both count from 1.
  int pagenum = 1;
  int rnum = 1;
  /// The item whose recipes or usages are on show.
  std::optional<std::string> prev_item;
  bool show_usages = false;

  /// The recipes or usages of the selected item.
  std::span<const GuideRecipe> recipes(const GuideIndex& index) const;
};

/// The search field comes with every submission, so a changed text wins over whatever was clicked.
GuideAnswer apply_guide_fields(CraftGuideState& state, const GuideIndex& index, const FormFields& fields);

}  // namespace terravox
