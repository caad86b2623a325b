#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "builtin/game/players/per_player.hpp"
#include "mods/player/player_skin/appearance_menu.hpp"
#include "mods/player/player_skin/skin_form.hpp"

namespace terravox {

class PlayerApi;

/// Lets players choose their body, skin, haircut, mask and badge in the appearance menu.
class PlayerSkin {
 public:
  PlayerSkin(Game& game, const DefaultMod& base, PlayerApi& bodies, PageDeck& pages, Cliqua* cliqua);

  /// Opens the appearance menu on its gender view.
  void show_formspec(PlayerHandle player);
  /// The player from behind, with a cape's texture over it when one is given, as an unescaped texture.
  std::string preview_back(PlayerHandle player, std::string_view cape = {}) const;

  /// For the mods that add a menu beside this one.
  AppearanceMenus& menus() { return menus_; }

  /// The cape and name tag mods set these. Without them the two buttons do nothing.
  std::function<void(PlayerHandle)> show_cape_menu;
  std::function<void(PlayerHandle)> show_nametag_menu;

 private:
  AppearanceMenuDef make_menu();
  void draw_menu(PlayerHandle player, FormMarkup& form);
  MenuAnswer handle_fields(PlayerHandle player, const FormFields& fields);
  MenuAnswer choose_gender(PlayerHandle player, Gender gender);
  MenuAnswer choose_numbered(PlayerHandle player, const FormFields& fields, Gender gender);
  /// Changes nothing when the attribute holds that text already.
  MenuAnswer choose(PlayerHandle player, std::string_view attribute, std::string_view choice);
  /// Dresses the body and the hand as the attributes say.
  void set_visual(PlayerHandle player);

  Game& game_;
  PlayerApi& bodies_;
  SkinForm form_;
  AppearanceMenus menus_;
  const AppearanceMenuDef menu_;
  PerPlayer<SkinMenuState> menu_states_;
};

}  // namespace terravox
