/*
 * Starts, repeats, ends and saves timed effects on players. `apply_effect_type` checks the request
 * and `start_effect` stores the effect in `effects_` and schedules its end or its next repetition.
 * When a player leaves, the effects move to `inactive_effects_` under the player's name, and some
 * time after the next join they are applied again with what was left of them. Scheduled calls are
 * not withdrawn: they carry an effect id and do nothing once that id is gone from `effects_`.
 */
#include "mods/player/playereffects/playereffects.hpp"

#include <algorithm>

#include "builtin/common/scheduler.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/game/players/player_rotation.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "platform/players/players.hpp"
#include "platform/server/clock.hpp"
#include "platform/server/log.hpp"
#include "support/errors.hpp"

namespace terravox {
namespace {

constexpr double restore_delay = 2;
constexpr double autosave_interval = 10;

/// The record from which the effect can later go on where it is now.
ActivePlayerEffect paused(ActivePlayerEffect effect, double now) {
  const double seconds_to_go = effect.seconds_to_go(now);
  if (effect.repeats()) {
    effect.repeat_interval_time_left = seconds_to_go;
  } else {
    effect.time_left = seconds_to_go;
  }
  return effect;
}

}  // namespace

PlayerEffects::PlayerEffects(Game& game)
    : hud(game.tongulib.translator_for("playereffects")("s")),
      game_(game),
      inactive_effects_(read_saved_effects(game)) {
  add_handlers();
}

void PlayerEffects::add_handlers() {
  game_.handlers.add_player_join_handler([this](PlayerHandle player) {
    if (!inactive_effects_.contains(player.player_login_name())) return;
    game_.scheduler.run_after(restore_delay, [this, player] { restore_effects(player); });
  });
  game_.handlers.add_player_death_handler([this](PlayerHandle player) { cancel_mortal_effects(player); });
  game_.handlers.add_player_leave_handler([this](PlayerHandle player) { suspend_effects(player); });
  game_.handlers.add_shutdown_handler([this] {
    game_.log.action("[playereffects] Server shuts down. Rescuing data into playereffects");
    // A failed write here also keeps the checkpoint handler from trying again.
    has_failed_at_shutdown_ = !save_to_file();
  });
  game_.handlers.add_checkpoint_handler([this] {
    if (is_file_outdated_ && !has_failed_at_shutdown_) write_file();
  });
  game_.handlers.add_tick_callback([this](double seconds) { step_autosave(seconds); });
  game_.rotation.add_player_tick_callback([this](double /*seconds*/, std::span<const std::string_view> names) {
    if (effects_.empty()) return;
    for (const std::string_view name : names) hud.hud_update(game_.players.find_online_player(name), effects_, now());
  });
}

void PlayerEffects::register_effect_type(std::string_view effect_type_id, PlayerEffectType type) {
  // A type that is registered again replaces the old one for running effects too, as `type_of`
  // looks it up by id. Only the `apply` of a repeating effect stays the one it started with,
  // because it travels along with the scheduled call.
  effect_types_.insert_or_assign(std::string(effect_type_id), std::move(type));
}

// `duration` is in seconds, or for a type with a repeat interval a number of repetitions. An empty
// target gives no effect and no message, another object that is not a player is logged, and an
// unknown type throws.
std::optional<PlayerEffectId> PlayerEffects::apply_effect_type(std::string_view effect_type_id, double duration,
                                                               ObjectHandle target,
                                                               std::optional<double> repeat_interval_time_left) {
  const PlayerHandle player = target.as_player();
  if (!player) {
    if (target) game_.log.error("[playereffects] Attempted to apply effect type {} to a non-player!", effect_type_id);
    return std::nullopt;
  }

  const PlayerEffectType* registered = find_entry(effect_types_, effect_type_id);
  if (!registered) throw ModError(fmt::format("Unknown effect type \"{}\"", effect_type_id));
  // A copy, because the functions that run below may register the type anew.
  const PlayerEffectType type = *registered;

  ActivePlayerEffect effect{.playername = player.player_login_name(),
                            .effect_type_id = std::string(effect_type_id),
                            .start_time = now(),
                            .time_left = duration};
  effect.repeat_interval_start_time = effect.start_time;
  // The player's effects of the same groups end before `apply` runs, so their `cancel` cannot undo
  // what the new effect has just done.
  for (const std::string& group : type.groups) cancel_effect_group(group, effect.playername);

  if (type.repeat_interval) {
    // A repeating effect does not run `apply` now but after its first interval. A restored one
    // passes the rest of the interrupted interval: with 2 of 5 seconds left it repeats after 2
    // seconds and then every 5.
    effect.repeat_interval_time_left = repeat_interval_time_left.value_or(*type.repeat_interval);
  } else if (type.apply) {
    EffectStart start = type.apply(player);
    if (start.refused) {
      game_.log.action("[playereffects] Attempt to apply effect type {} to player {} failed!", effect.effect_type_id,
                       effect.playername);
      return std::nullopt;
    }
    effect.metadata = std::move(start.metadata);
  }
  return start_effect(std::move(effect), type, player);
}

PlayerEffectId PlayerEffects::start_effect(ActivePlayerEffect effect, const PlayerEffectType& type,
                                           PlayerHandle player) {
  const PlayerEffectId effect_id = next_effect_id();
  effect.effect_id = effect_id;
  hud.hud_effect(player, effect, type);
  hud.hud_update(player, effects_, now());

  if (effect.repeat_interval_time_left) {
    queue_repetition(*effect.repeat_interval_time_left, effect_id, player, type.apply);
  } else {
    // Holds the id and not the effect, which may have ended or been suspended by then. A restored
    // effect gets a new id, so the call from before the logout cannot end it.
    game_.scheduler.run_after(effect.time_left, [this, effect_id] { cancel_effect(effect_id); });
  }
  // Comes last because it moves the effect away, and the lines above still read its times.
  effects_.emplace(effect_id, std::move(effect));
  is_file_outdated_ = true;
  return effect_id;
}

void PlayerEffects::queue_repetition(double delay, PlayerEffectId effect_id, PlayerHandle player,
                                     PlayerEffectType::Apply apply) {
  game_.scheduler.run_after(
      delay, [this, effect_id, player, apply = std::move(apply)] { repeater(effect_id, player, apply); });
}

void PlayerEffects::repeater(PlayerEffectId effect_id, PlayerHandle player, const PlayerEffectType::Apply& apply) {
  // This also covers a player who has left, since `suspend_effects` takes the effect out and
  // `player` is then not used.
  if (!effects_.contains(effect_id)) return;
  if (apply) apply(player);

  // The repetition may have ended the effect, for instance by killing the player.
  ActivePlayerEffect* effect = find_entry(effects_, effect_id);
  if (!effect) return;

  // With 3 repetitions and an interval of 5 seconds, `apply` runs after 5, 10 and 15 seconds. The
  // count reaches 0 at the third, and the effect ends right there without another wait.
  effect->time_left -= 1;
  // Read anew each time, so a type that has been registered again with another interval changes
  // the pace, and one without an interval ends the effect.
  const std::optional<double> interval = type_of(*effect).repeat_interval;
  if (effect->time_left <= 0 || !interval) {
    cancel_effect(effect_id);
    return;
  }
  effect->repeat_interval_time_left = interval;
  effect->repeat_interval_start_time = now();
  queue_repetition(*interval, effect_id, player, apply);
}

void PlayerEffects::cancel_effect(PlayerEffectId effect_id) {
  // Taken out first, so that nothing the type's function does can cancel it a second time.
  const auto entry = effects_.extract(effect_id);
  if (!entry) return;

  const ActivePlayerEffect& effect = entry.mapped();
  const PlayerHandle player = game_.players.find_online_player(effect.playername);
  if (!player) return;

  hud.remove_effect(player, effect_id);
  // The function is copied because it may register its type again, which would replace it while it
  // runs. `entry` keeps the effect alive for the call.
  if (const auto cancel = type_of(effect).cancel) cancel(effect, player);
}

void PlayerEffects::cancel_effect_type(std::string_view effect_type_id, bool cancel_all, std::string_view playername) {
  // The list holds copies, so effects can be erased during the loop. It is in the order of the
  // ids, so without `cancel_all` the effect that was started first goes.
  for (const ActivePlayerEffect& effect : get_player_effects(playername)) {
    if (effect.effect_type_id != effect_type_id) continue;
    cancel_effect(effect.effect_id);
    if (!cancel_all) return;
  }
}

void PlayerEffects::cancel_effect_group(std::string_view groupname, std::string_view playername) {
  for (const ActivePlayerEffect& effect : get_player_effects(playername)) {
    // An effect that an earlier `cancel` in this loop has ended already is still in the list, and
    // cancelling it again does nothing.
    if (std::ranges::count(type_of(effect).groups, groupname) > 0) cancel_effect(effect.effect_id);
  }
}

void PlayerEffects::cancel_mortal_effects(PlayerHandle player) {
  for (const ActivePlayerEffect& effect : get_player_effects(player.player_login_name())) {
    if (type_of(effect).cancel_on_death) cancel_effect(effect.effect_id);
  }
}

std::vector<ActivePlayerEffect> PlayerEffects::get_player_effects(std::string_view playername) const {
  std::vector<ActivePlayerEffect> found;
  // A player who is not online has no running effects here, even if some are waiting for the next
  // login.
  if (!game_.players.find_online_player(playername)) return found;

  for (const auto& [effect_id, effect] : effects_) {
    if (effect.playername == playername) found.push_back(effect);
  }
  return found;
}

bool PlayerEffects::has_effect_type(std::string_view playername, std::string_view effect_type_id) const {
  return std::ranges::count(get_player_effects(playername), effect_type_id, &ActivePlayerEffect::effect_type_id) > 0;
}

std::optional<double> PlayerEffects::get_remaining_effect_time(PlayerEffectId effect_id) const {
  const ActivePlayerEffect* effect = find_entry(effects_, effect_id);
  if (!effect) return std::nullopt;
  return effect->time_left - (now() - effect->start_time);
}

/// The records wait in their list until now, so a login that has ended in the meantime has lost nothing.
void PlayerEffects::restore_effects(PlayerHandle player) {
  if (!player) return;
  const auto waiting = inactive_effects_.extract(player.player_login_name());
  if (!waiting) return;

  for (const ActivePlayerEffect& effect : waiting.mapped()) {
    // An unknown type would make `apply_effect_type` throw and keep the remaining effects from
    // being restored.
    if (!effect_types_.contains(effect.effect_type_id)) continue;
    apply_effect_type(effect.effect_type_id, effect.time_left, player, effect.repeat_interval_time_left);
  }
}

// Erases the effects directly and not through `cancel_effect`, so that their `cancel` does not
// run. The player still has to count as online at this point, or `get_player_effects` finds
// nothing to move.
void PlayerEffects::suspend_effects(PlayerHandle player) {
  hud.hud_clear(player);
  for (const ActivePlayerEffect& effect : get_player_effects(player.player_login_name())) {
    inactive_effects_[effect.playername].push_back(paused(effect, now()));
    effects_.erase(effect.effect_id);
  }
}

bool PlayerEffects::save_to_file() {
  const bool is_written = write_file();
  if (is_written) game_.log.action("[playereffects] Wrote playereffects data into {}.", saved_effects_path(game_));
  return is_written;
}

bool PlayerEffects::write_file() {
  // Works on a copy, so the running effects get into the file without being added to the waiting
  // ones in memory.
  SavedEffects saved = inactive_effects_;
  for (const auto& [effect_id, effect] : effects_) saved[effect.playername].push_back(paused(effect, now()));

  const bool is_written = write_saved_effects(game_, saved);
  // While effects run, their remaining time moves on and the file is out of date as soon as it is
  // written. The flag is therefore still set when a player leaves, and `suspend_effects` need not
  // set it.
  is_file_outdated_ = !is_written || !effects_.empty();
  return is_written;
}

void PlayerEffects::step_autosave(double seconds) {
  if (!use_autosave) return;
  seconds_since_autosave_ += seconds;
  if (seconds_since_autosave_ < autosave_interval) return;

  // Starts again from 0 and drops what went beyond the interval, so a long step leads to one save
  // and not to several.
  seconds_since_autosave_ = 0;
  game_.log.action("[playereffects] Autosaving mod data to playereffects...");
  save_to_file();
}

double PlayerEffects::now() const {
  return static_cast<double>(game_.clock.wall_seconds());
}

const PlayerEffectType& PlayerEffects::type_of(const ActivePlayerEffect& effect) const {
  // Throws for an id that is not registered. The reference shows the new content once the type is
  // registered again, so copy a function from it before calling it.
  return effect_types_.at(effect.effect_type_id);
}

}  // namespace terravox
