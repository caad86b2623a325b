#pragma once

#include "mods/player/player_skin/appearance_menu.hpp"

namespace terravox {

class Dye;
class PlayerSkin;

/// Lets players choose the colour of their name tag, and marks the administrators who have chosen none.
class PlayerNametag {
 public:
  PlayerNametag(Game& game, const Dye& dye, PlayerSkin& skins);

  void show_formspec(PlayerHandle player) const;

 private:
  AppearanceMenuDef make_menu(Game& game);
  void draw_menu(PlayerHandle player, FormMarkup& form) const;

  PlayerSkin& skins_;
  const FormMarkup color_buttons_;
  const AppearanceMenuDef menu_;
};

}  // namespace terravox
