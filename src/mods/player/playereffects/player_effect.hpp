#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/players/player_handle.hpp"
#include "support/records/value.hpp"

namespace terravox {

/// Counts from 1 in each run of the server.
using PlayerEffectId = int;

/// An effect that runs on a player, or waits for the player's next login. Instants are whole wall-clock seconds.
struct ActivePlayerEffect {
  std::string playername;
  PlayerEffectId effect_id = 0;
  std::string effect_type_id;
  double start_time = 0;
  double repeat_interval_start_time = 0;
  /// Seconds from `start_time`, or for a repeating effect the repetitions still to come.
  double time_left = 0;
  /// Seconds from `repeat_interval_start_time`. Only a repeating effect has them.
  std::optional<double> repeat_interval_time_left;
  /// What a one-shot effect's `apply` gave.
  Value metadata;

  bool repeats() const { return repeat_interval_time_left.has_value(); }

  /// Until it ends, or for a repeating effect until its next repetition.
  double seconds_to_go(double now) const {
    if (repeat_interval_time_left) return repeat_interval_start_time + *repeat_interval_time_left - now;
    return start_time + time_left - now;
  }
};

/// What a type's `apply` answers.
struct EffectStart {
  bool refused = false;
  Value metadata;
};

/// What an effect does to a player, and what undoes it. Either function may be left unset.
struct PlayerEffectType {
  using Apply = std::function<EffectStart(PlayerHandle)>;

  /// For its HUD line, already translated.
  std::string description;
  /// Empty for none.
  std::string icon;
  /// A new effect ends the player's effects that share a group with it.
  std::vector<std::string> groups;
  /// Runs as a one-shot effect starts. For a repeating one it runs at each repetition, and its answer is ignored.
  Apply apply;
  /// Does not run for a player who leaves.
  std::function<void(const ActivePlayerEffect&, PlayerHandle)> cancel;
  bool hidden = false;
  bool cancel_on_death = true;
  /// In seconds. Without it the effect is one-shot.
  std::optional<double> repeat_interval;
};

}  // namespace terravox
