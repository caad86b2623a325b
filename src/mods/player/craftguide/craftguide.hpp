#pragma once

#include <memory>
#include <string_view>

#include "builtin/game.hpp"

namespace terravox {

class Cliqua;
class PageDeck;

/// The guide inside the inventory form.
inline constexpr std::string_view craft_guide_inventory_page = "craftguide:craftguide_inv";
/// The guide as a form of its own: `pages.set_page(player, craft_guide_page, true)`.
inline constexpr std::string_view craft_guide_page = "craftguide:craftguide";

/// Pages that list every item with its recipes and its usages.
class CraftGuide {
 public:
  CraftGuide(Game& game, PageDeck& pages, Cliqua* cliqua);
};

}  // namespace terravox
