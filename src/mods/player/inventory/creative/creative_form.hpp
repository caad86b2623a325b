#pragma once

#include <string_view>

#include "mods/player/inventory/creative/creative_state.hpp"
#include "mods/player/inventory/page_viewer.hpp"
#include "support/function_ref.hpp"

namespace terravox {

inline constexpr Vec2 creative_page_size{11, 7.7};
/// The inventory, shared by all players, in whose list "main" items vanish.
inline constexpr std::string_view creative_trash = "creative_trash";

/// An item's title as the viewer reads it.
using TitleLookup = FunctionRef<std::string_view(std::string_view item_name)>;

/// The page of the state's current tab, whose list has been built.
FormMarkup make_creative_form(const CreativeInventoryState& state, const CreativeCatalog& catalog,
                              const PageViewer& viewer, TitleLookup title_of);

}  // namespace terravox
