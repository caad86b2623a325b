/*
 * Shows health through a shared named bar, and breath through an element of its own that is there
 * only while the player is short of air and the bar is visible. Joins and player events lead to
 * `update`, which brings both into line with the player's state. An entry in `breath_bars_` marks
 * a player as set up, and its value is the id of the breath element, if shown.
 */
#include "builtin/game/players/status_bars.hpp"

#include <memory>

#include "builtin/common/scheduler.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/game/players/hud_bars.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

constexpr Vec2 health_bar_offset{-247, -94};
constexpr Vec2 breath_bar_offset{8, -120};
constexpr int half_bubbles_per_breath = 2;

class StatusBars {
 public:
  explicit StatusBars(HudBars& hud) : hud_(hud) {}

  void update(PlayerHandle player) {
    if (!player) return;

    const HudVisibility visibility = player.player_hud_visibility();
    // The first update of a login. The entry is made before the flags are set, so an event raised
    // by that call would not lead back in here.
    if (!breath_bars_.find(player)) {
      breath_bars_.of(player) = std::nullopt;
      // A client is not sent its flags when it connects.
      player.player_set_hud_visibility(visibility);
    }

    if (visibility.show_health_bar) hud_.set_hud_bar_value(player, "health", player.obj_health());
    if (visibility.show_breath_bar && player.player_air() < full_breath) {
      show_breath(player);
    } else {
      hide_breath(player);
    }
  }

  /// True when the event has been dealt with here.
  bool handle_event(PlayerHandle player, PlayerEvent event) {
    if (!player) return false;

    update(player);
    // Asked after the update, so a change of breath counts as dealt with while the bar is up.
    // Events other than these two still update the bars, but give false.
    if (event == PlayerEvent::breath_changed) return breath_bars_.of(player).has_value();
    return event == PlayerEvent::hud_changed;
  }

  void forget(PlayerHandle player) { breath_bars_.forget(player); }

 private:
  void show_breath(PlayerHandle player) {
    HudElement bar = make_icon_bar("bubble.png", "", breath_bar_offset);
    bar.label = "breath";
    // An air of 7 shows as 14 half bubbles.
    bar.hud_number = player.player_air() * half_bubbles_per_breath;

    std::optional<HudId>& shown = breath_bars_.of(player);
    if (shown) {
      player.player_hud_update(*shown, [&](HudElement& element) { element.hud_number = bar.hud_number; });
    } else {
      shown = player.player_hud_show(bar);
    }
  }

  void hide_breath(PlayerHandle player) {
    // The id is cleared as it is taken, so a second call finds nothing to remove.
    if (const auto shown = std::exchange(breath_bars_.of(player), std::nullopt)) player.player_hud_remove(*shown);
  }

  HudBars& hud_;
  /// A player has an entry from the first update on.
  PerPlayer<std::optional<HudId>> breath_bars_;
};

}  // namespace

void define_status_bars(Game& game) {
  if (!game.settings.setting_flag("enable_damage").value_or(false)) return;

  game.hud.define_hud_bar("health", make_icon_bar("heart.png", "heart_gone.png", health_bar_offset));

  // The handlers share ownership, which keeps the object alive after this function returns.
  const auto bars = std::make_shared<StatusBars>(game.hud);
  // The first update is left to the scheduler, so `update` tests the handle when it runs, not at
  // the join.
  game.handlers.add_player_join_handler(
      [&game, bars](PlayerHandle player) { game.scheduler.run_after(0, [bars, player] { bars->update(player); }); });
  game.handlers.add_player_leave_handler([bars](PlayerHandle player) { bars->forget(player); });
  game.handlers.add_player_event_handler(
      [bars](PlayerHandle player, PlayerEvent event) { return bars->handle_event(player, event); });
}

}  // namespace terravox
