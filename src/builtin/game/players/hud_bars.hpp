#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "builtin/game/players/per_player.hpp"

namespace terravox {

/// A row of icons at the bottom of the screen, `offset` pixels from its centre, showing 20 half icons when full.
HudElement make_icon_bar(std::string_view texture, std::string_view background, Vec2 offset);

/// Named bars that every player sees. Each element's `label` is its bar's name.
class HudBars {
 public:
  explicit HudBars(Game& game);
  /// Its handlers refer to it.
  HudBars(const HudBars&) = delete;
  HudBars& operator=(const HudBars&) = delete;

  /// Replaces an earlier bar of that name.
  void define_hud_bar(std::string_view name, HudElement bar);
  /// Does nothing for a bar that is not defined.
  void set_hud_bar_value(PlayerHandle player, std::string_view name, int hud_number);

 private:
  /// The player's element of the bar, shown now if it was not yet.
  HudId show(PlayerHandle player, const HudElement& bar);

  Players& players_;
  NameMap<HudElement> bars_;
  PerPlayer<NameMap<HudId>> shown_;
};

}  // namespace terravox
