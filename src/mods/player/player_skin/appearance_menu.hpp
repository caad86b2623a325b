#pragma once

#include <functional>
#include <string>

#include "builtin/game.hpp"
#include "platform/forms/form_fields.hpp"
#include "platform/forms/form_markup.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

class Cliqua;
class DefaultMod;
class PageDeck;

/// Whether a submission changed what the menu shows.
enum class MenuAnswer { none, refresh };

/// What sets one of the appearance menus apart from the others.
struct AppearanceMenuDef {
  std::string page_name;
  /// The name of the form for a client that runs bundles.
  std::string form_name;
  std::function<std::string(PlayerHandle)> title;
  /// Adds everything inside the frame.
  std::function<void(PlayerHandle, FormMarkup&)> draw;
  std::function<void(PlayerHandle)> go_back;
  /// Gets the submissions that neither close the menu nor go back.
  std::function<MenuAnswer(PlayerHandle, const FormFields&)> handle_fields;
};

/// The frame that the skin, cape and name colour menus share, and the two ways of showing them: as an inventory page,
/// or as a form of their own where the client builds the inventory pages itself.
class AppearanceMenus {
 public:
  AppearanceMenus(Game& game, const DefaultMod& base, PageDeck& pages, Cliqua* cliqua);
  AppearanceMenus(const AppearanceMenus&) = delete;
  AppearanceMenus& operator=(const AppearanceMenus&) = delete;

  /// Keeps a reference to the menu, which has to last as long as the game.
  void add(const AppearanceMenuDef& menu);
  void show(PlayerHandle player, const AppearanceMenuDef& menu) const;
  void return_to_inventory(PlayerHandle player) const;

 private:
  void add_page(const AppearanceMenuDef& menu);
  void add_form_handler(const AppearanceMenuDef& menu);
  bool runs_bundles(PlayerHandle player) const;
  FormMarkup build_form(PlayerHandle player, const AppearanceMenuDef& menu) const;
  MenuAnswer answer(PlayerHandle player, const AppearanceMenuDef& menu, const FormFields& fields) const;

  Game& game_;
  const DefaultMod& base_;
  PageDeck& pages_;
  Cliqua* cliqua_;
};

}  // namespace terravox
