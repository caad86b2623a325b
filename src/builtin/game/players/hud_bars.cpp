/*
 * Keeps the bar definitions by name and, for each player, the ids of the elements shown. `show` is
 * the one place that creates an element, so joining, redefining a bar and setting a value all work
 * on the same element.
 */
#include "builtin/game/players/hud_bars.hpp"

#include "builtin/game/handlers.hpp"
#include "platform/players/players.hpp"

namespace terravox {

HudElement make_icon_bar(std::string_view texture, std::string_view background, Vec2 offset) {
  return {
      .hud_kind = HudKind::icon_bar,
      .hud_anchor = {0.5, 1},
      .hud_alignment = {-1, -1},
      .hud_offset = offset,
      .hud_icon_size = {24, 24},
      .hud_text = std::string(texture),
      .hud_background = std::string(background),
      .hud_number = 20,
  };
}

HudBars::HudBars(Game& game) : players_(game.players) {
  game.handlers.add_player_join_handler([this](PlayerHandle player) {
    for (const auto& [name, bar] : bars_) show(player, bar);
  });
  game.handlers.add_player_leave_handler([this](PlayerHandle player) { shown_.forget(player); });
}

void HudBars::define_hud_bar(std::string_view name, HudElement bar) {
  bar.label = name;
  bars_[bar.label] = bar;
  for (const PlayerHandle player : players_.online_players()) {
    // `show` gives the old element's id if there is one, so it is the update that puts the new
    // definition on screen.
    player.player_hud_update(show(player, bar), [&](HudElement& element) { element = bar; });
  }
}

void HudBars::set_hud_bar_value(PlayerHandle player, std::string_view name, int hud_number) {
  const HudElement* bar = find_entry(bars_, name);
  if (!player || !bar) return;

  // Changes this player's element alone. The stored definition keeps its own number, with which
  // later joiners start.
  player.player_hud_update(show(player, *bar), [&](HudElement& element) { element.hud_number = hud_number; });
}

HudId HudBars::show(PlayerHandle player, const HudElement& bar) {
  // A missing entry is created as 0, which stands for not shown yet.
  HudId& id = shown_.of(player)[bar.label];
  if (id == 0) id = player.player_hud_show(bar);
  return id;
}

}  // namespace terravox
