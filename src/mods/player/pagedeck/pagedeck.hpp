#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/game.hpp"
#include "builtin/game/players/per_player.hpp"
#include "mods/player/pagedeck/page_frame.hpp"
#include "mods/player/pagedeck/page_registry.hpp"
#include "platform/forms/form_fields.hpp"

namespace terravox {

class Cliqua;
class DefaultMod;

/// Where one player is among the pages. The navigation is refreshed whenever the form is built.
struct InventoryPageContext {
  std::string page;
  std::vector<std::string> nav;
  std::vector<std::string> nav_titles;
  /// The current page's place in `nav`, counted from 1; 1 when it is not there.
  int nav_idx = 1;
};

/// One page of the inventory form. Only `get` is required.
struct InventoryPageDef {
  /// The page's whole form.
  std::function<FormMarkup(PlayerHandle, InventoryPageContext&)> get;
  std::function<void(PlayerHandle, InventoryPageContext&)> on_enter;
  std::function<void(PlayerHandle, InventoryPageContext&)> on_leave;
  /// Gets the submissions while the page is current. True keeps them from the other form handlers.
  std::function<bool(PlayerHandle, InventoryPageContext&, const FormFields&)> on_player_receive_fields;
  std::function<bool(PlayerHandle, InventoryPageContext&)> is_in_nav;
  std::optional<std::string> title;

  /// Set by registration.
  std::string name;

  void take_over(InventoryPageDef changes);
};

/// Turns each player's one inventory form into a set of named pages.
class PageDeck {
 public:
  /// With client bundles, it also offers the bundle of `ClientPageDeck`.
  PageDeck(Game& game, const DefaultMod& base, Cliqua* cliqua);
  PageDeck(const PageDeck&) = delete;
  PageDeck& operator=(const PageDeck&) = delete;

  /// While false, joining sets no form and submissions are not handled.
  bool enabled = true;
  /// A mod may replace it, so always call it through the member.
  std::function<std::string(PlayerHandle)> get_homepage_name;

  /// Both throw `ModError` for a faulty definition. An override changes only what it sets.
  void register_page(std::string_view name, InventoryPageDef page) { pages_.register_page(name, std::move(page)); }
  void override_page(std::string_view name, InventoryPageDef page) { pages_.override_page(name, std::move(page)); }
  const PageRegistry<InventoryPageDef>& pages() const { return pages_; }

  FormMarkup make_formspec(const FormMarkup& content, bool show_inv = false, Vec2 size = default_page_size) const {
    return frame_.make_formspec(content, show_inv, size);
  }

  /// The current page's form. A page that is not registered gives way to the home page.
  FormMarkup get_formspec(PlayerHandle player, InventoryPageContext& context);

  /// The reference is valid until the player leaves.
  InventoryPageContext& get_or_create_context(PlayerHandle player);
  /// Neither tells the pages.
  void reset_context(PlayerHandle player);
  void set_context(PlayerHandle player, InventoryPageContext context);

  /// Rebuilds what the inventory key opens.
  void set_player_inventory_formspec(PlayerHandle player);
  /// Shows the current page at once, and leaves the stored form as it is.
  void open_formspec(PlayerHandle player);

  /// With `temp` the page is shown at once, and not stored.
  void set_page(PlayerHandle player, std::string_view page_name, bool temp = false);
  void return_to_homepage(PlayerHandle player) { set_page(player, get_homepage_name(player)); }
  std::string get_page(PlayerHandle player);

 private:
  void refresh_navigation(PlayerHandle player, InventoryPageContext& context) const;
  bool receive_fields(PlayerHandle player, std::string_view form_name, const FormFields& fields);

  Game& game_;
  PageFrame frame_;
  PageRegistry<InventoryPageDef> pages_;
  PerPlayer<InventoryPageContext> contexts_;
};

}  // namespace terravox
