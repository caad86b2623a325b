#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "builtin/game/players/per_player.hpp"
#include "mods/player/playereffects/player_effect.hpp"

namespace terravox {

/// A player's effects that are running, by their id.
using RunningEffects = std::map<PlayerEffectId, ActivePlayerEffect>;

/// The lines at the right edge of the screen that count a player's effects down.
class EffectHud {
 public:
  explicit EffectHud(std::string seconds_unit) : seconds_unit_(std::move(seconds_unit)) {}

  /// Gives the effect a slot, if one is left, and a line that stays blank until the next `hud_update`.
  void hud_effect(PlayerHandle player, const ActivePlayerEffect& effect, const PlayerEffectType& type);
  void hud_update(PlayerHandle player, const RunningEffects& effects, double now);
  void remove_effect(PlayerHandle player, PlayerEffectId effect_id);
  void hud_clear(PlayerHandle player);

  bool use_hud = true;

 private:
  struct Countdown {
    /// Only of a repeating effect.
    std::optional<double> repetitions;
    double seconds = 0;

    friend bool operator==(const Countdown&, const Countdown&) = default;
  };

  /// A hidden effect has a slot too, without elements.
  struct Line {
    HudId text_id = 0;
    HudId icon_id = 0;
    int pos = 0;
    std::string description;
    std::optional<Countdown> shown;
  };

  using Lines = std::map<PlayerEffectId, Line>;

  static int next_slot(const Lines& lines);
  static void remove_elements(PlayerHandle player, const Line& line);
  std::string line_text(const Line& line, const Countdown& countdown) const;

  std::string seconds_unit_;
  PerPlayer<Lines> hudinfos_;
};

}  // namespace terravox
