#pragma once

#include "builtin/game/players/per_player.hpp"
#include "mods/player/player_skin/appearance_menu.hpp"

namespace terravox {

class PlayerApi;
class PlayerSkin;

/// Lets players wear one of fourteen capes, with or without a letter on it.
class PlayerCape {
 public:
  PlayerCape(Game& game, PlayerApi& bodies, PlayerSkin& skins);

  void show_formspec(PlayerHandle player) const;

 private:
  struct MenuState {
    /// Counts from 0.
    int page = 0;
  };

  AppearanceMenuDef make_menu(Game& game);
  void draw_menu(PlayerHandle player, FormMarkup& form);
  MenuAnswer handle_fields(PlayerHandle player, const FormFields& fields);
  void choose_cape(PlayerHandle player, int cape);
  void choose_letter(PlayerHandle player, int letter);
  /// Dresses the body as the attributes say.
  void put_on_cape(PlayerHandle player);

  PlayerApi& bodies_;
  PlayerSkin& skins_;
  const AppearanceMenuDef menu_;
  PerPlayer<MenuState> menu_states_;
};

}  // namespace terravox
