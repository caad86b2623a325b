#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "builtin/game.hpp"
#include "mods/player/playereffects/effect_hud.hpp"
#include "mods/player/playereffects/player_effect.hpp"
#include "mods/player/playereffects/saved_effects.hpp"

namespace terravox {

/// Timed effects on players. They end by themselves, and pause while their player or the server is away.
/// They are saved with the world's checkpoints, so a crash takes them back no further than anything else.
class PlayerEffects {
 public:
  explicit PlayerEffects(Game& game);
  /// Its handlers refer to it.
  PlayerEffects(const PlayerEffects&) = delete;
  PlayerEffects& operator=(const PlayerEffects&) = delete;

  /// Replaces an earlier type of that id.
  void register_effect_type(std::string_view effect_type_id, PlayerEffectType type);

  /// `duration` is seconds, or a repeating type's repetitions, of which the first comes after
  /// `repeat_interval_time_left` or else a whole interval. Gives nothing when the object is no player or the type
  /// refuses; by then a refusing type has ended the effects of its groups. Throws `ModError` for an unknown type.
  std::optional<PlayerEffectId> apply_effect_type(std::string_view effect_type_id, double duration, ObjectHandle target,
                                                  std::optional<double> repeat_interval_time_left = {});

  /// Harmless for an effect that has ended.
  void cancel_effect(PlayerEffectId effect_id);
  /// Without `cancel_all`, only the oldest.
  void cancel_effect_type(std::string_view effect_type_id, bool cancel_all, std::string_view playername);
  void cancel_effect_group(std::string_view groupname, std::string_view playername);

  /// The oldest first; none for a player who is not online.
  std::vector<ActivePlayerEffect> get_player_effects(std::string_view playername) const;
  bool has_effect_type(std::string_view playername, std::string_view effect_type_id) const;
  /// Meaningful for one-shot effects only.
  std::optional<double> get_remaining_effect_time(PlayerEffectId effect_id) const;

  /// Writes the waiting effects and what is left of the running ones, which run on. False when it failed.
  bool save_to_file();

  EffectHud hud;
  /// Also saves every ten seconds, changed or not, and logs it.
  bool use_autosave = false;

 private:
  void add_handlers();
  PlayerEffectId next_effect_id() { return ++last_effect_id_; }
  double now() const;
  const PlayerEffectType& type_of(const ActivePlayerEffect& effect) const;

  PlayerEffectId start_effect(ActivePlayerEffect effect, const PlayerEffectType& type, PlayerHandle player);
  void queue_repetition(double delay, PlayerEffectId effect_id, PlayerHandle player, PlayerEffectType::Apply apply);
  void repeater(PlayerEffectId effect_id, PlayerHandle player, const PlayerEffectType::Apply& apply);

  void restore_effects(PlayerHandle player);
  void suspend_effects(PlayerHandle player);
  void cancel_mortal_effects(PlayerHandle player);
  void step_autosave(double seconds);
  bool write_file();

  Game& game_;
  NameMap<PlayerEffectType> effect_types_;
  RunningEffects effects_;
  SavedEffects inactive_effects_;
  PlayerEffectId last_effect_id_ = 0;
  double seconds_since_autosave_ = 0;
  /// From the start of an effect until the first write with none running, so an idle game writes nothing.
  bool is_file_outdated_ = false;
  /// The last checkpoint does not try again what failed at shutdown: it would only report the failure twice.
  bool has_failed_at_shutdown_ = false;
};

}  // namespace terravox
