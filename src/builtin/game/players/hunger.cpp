/*
 * Counts whole seconds from the tick callback and, in each, lets living players outside creative
 * mode drain, suffer poison, heal or starve. Saturation is kept in a player attribute, while
 * seconds lived and poison last for one login and start afresh at respawn. Changes of saturation
 * go through `set_saturation`, which keeps the attribute and the bar in step.
 */
#include "builtin/game/players/hunger.hpp"

#include <algorithm>

#include "builtin/game/handlers.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/game/players/hud_bars.hpp"
#include "platform/players/players.hpp"
#include "platform/server/settings.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr std::string_view saturation_attribute = "hunger:saturation";
constexpr std::string_view bar_name = "hunger";
constexpr Vec2 bar_offset{8, -94};

constexpr int seconds_per_drained_point = 60;
constexpr int seconds_per_health_change = 4;
constexpr int min_healing_saturation = 16;

}  // namespace

Hunger::Hunger(Game& game)
    : game_(game),
      is_enabled_(game.settings.setting_flag("enable_damage").value_or(false) &&
                  game.settings.setting_flag("enable_hunger").value_or(false)) {
  if (!is_enabled_) return;

  game.hud.define_hud_bar(bar_name, make_icon_bar("hunger.png", "hunger_gone.png", bar_offset));
  // Writing the value back at the join fills the bar, and replaces a stored value that was out of
  // range.
  game.handlers.add_player_join_handler([this](PlayerHandle player) { set_saturation(player, saturation_of(player)); });
  game.handlers.add_player_leave_handler([this](PlayerHandle player) { metabolisms_.forget(player); });
  game.handlers.add_player_respawn_handler([this](PlayerHandle player) {
    metabolisms_.forget(player);
    set_saturation(player, full_saturation);
    return false;
  });
  game.handlers.add_tick_callback([this](double seconds) { step(seconds); });
}

int Hunger::saturation_of(PlayerHandle player) const {
  const std::string stored = player.player_attr_read(saturation_attribute).value_or("");
  // Text that does not parse counts as full. A stored 25 is read as 20, and -3 as 0.
  return std::clamp(parse_integer(stored).value_or(full_saturation), 0, full_saturation);
}

void Hunger::hunger_eat(int change, PlayerHandle user, int poison) {
  if (!is_enabled_ || !user) return;

  add_saturation(user, std::max(change, 0));
  // A change of -3 with a poison of 2 adds no saturation, and 2 + 3 = 5 seconds of poison on top
  // of what is left.
  metabolisms_.of(user).poison_left += std::abs(poison) + std::max(-change, 0);
}

void Hunger::add_saturation(PlayerHandle player, int points) {
  // Capping the points first keeps the sum from overflowing: it is at most 20 + 20.
  if (is_enabled_) set_saturation(player, saturation_of(player) + std::min(points, full_saturation));
}

void Hunger::set_saturation(PlayerHandle player, int saturation) {
  saturation = std::clamp(saturation, 0, full_saturation);
  player.player_attr_write(saturation_attribute, std::to_string(saturation));
  game_.hud.set_hud_bar_value(player, bar_name, saturation);
}

void Hunger::step(double seconds) {
  // A step that brings the total to 2.5 runs two rounds and leaves 0.5 for later steps.
  for (seconds_pending_ += seconds; seconds_pending_ >= 1; --seconds_pending_) {
    for (const PlayerHandle player : game_.players.online_players()) {
      if (player.obj_health() > 0 && !game_.operations.creative_for(player.player_login_name()))
        live_one_second(player);
    }
  }
}

void Hunger::live_one_second(PlayerHandle player) {
  Metabolism& metabolism = metabolisms_.of(player);
  const int seconds_lived = ++metabolism.seconds_lived;
  if (seconds_lived % seconds_per_drained_point == 0) add_saturation(player, -1);

  // Poison suspends healing and starving. It runs down even at 1 health, where it takes nothing.
  if (metabolism.poison_left > 0) {
    --metabolism.poison_left;
    if (player.obj_health() > 1) player.obj_set_health(player.obj_health() - 1);
  } else if (seconds_lived % seconds_per_health_change == 0) {
    heal_or_starve(player);
  }
}

// From 1 to 15 saturation nothing happens. Starving, unlike poison, can take the last point of
// health.
void Hunger::heal_or_starve(PlayerHandle player) const {
  const int saturation = saturation_of(player);
  const int health = player.obj_health();
  if (saturation == 0) player.obj_set_health(health - 1);
  if (saturation >= min_healing_saturation && health < full_health) player.obj_set_health(health + 1);
}

}  // namespace terravox
