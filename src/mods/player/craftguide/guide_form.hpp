#pragma once

#include "builtin/tongulib/translator.hpp"
#include "mods/player/craftguide/guide_state.hpp"
#include "platform/forms/form_markup.hpp"

namespace terravox {

/// Inside the inventory, the close button leads back to the home page; in a form of its own, it closes that.
enum class GuideWindow { inventory, separate };

/// A page of the guide, and the window it is shown in.
struct GuidePage {
  std::string_view name;
  GuideWindow window;
};

inline constexpr GuidePage guide_pages[] = {
    {craft_guide_inventory_page, GuideWindow::inventory},
    {craft_guide_page, GuideWindow::separate},
};

/// The content of a guide page: the search bar, a page of the item list, and the selected item's recipe.
FormMarkup make_guide_form(const CraftGuideState& state, const GuideIndex& index, const Translator& translate,
                           GuideWindow window);

}  // namespace terravox
