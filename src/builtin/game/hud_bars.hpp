#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

/// Named bars that every player sees. Each element's `label` is its bar's name.
class HudBars {
 public:
  explicit HudBars(Game& game);

  void define_hud_bar(std::string_view name, HudElement bar);
  void set_hud_bar_value(PlayerHandle player, std::string_view name, int hud_number);
};

}  // namespace terravox
