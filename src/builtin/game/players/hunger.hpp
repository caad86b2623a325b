#pragma once

#include "builtin/game.hpp"
#include "builtin/game/players/per_player.hpp"

namespace terravox {

inline constexpr int full_saturation = 20;

/// Saturation that food fills and time drains, in play when the settings "enable_damage" and "enable_hunger" are on.
/// A player who is well fed heals, and one without any saturation starves. While it is off, nothing here has an effect.
class Hunger {
 public:
  explicit Hunger(Game& game);
  /// Its handlers refer to it.
  Hunger(const Hunger&) = delete;
  Hunger& operator=(const Hunger&) = delete;

  bool is_enabled() const { return is_enabled_; }
  /// From 0 to `full_saturation`. It is saved with the player, and shown as the bar "hunger".
  int saturation_of(PlayerHandle player) const;

  /// Poison of either sign takes that many hit points, one a second and never the last. A negative change is poison
  /// too.
  void hunger_eat(int change, PlayerHandle user, int poison);
  void add_saturation(PlayerHandle player, int points);

 private:
  struct Metabolism {
    int seconds_lived = 0;
    int poison_left = 0;
  };

  void set_saturation(PlayerHandle player, int saturation);
  void step(double seconds);
  void live_one_second(PlayerHandle player);
  void heal_or_starve(PlayerHandle player) const;

  Game& game_;
  bool is_enabled_;
  double seconds_pending_ = 0;
  PerPlayer<Metabolism> metabolisms_;
};

}  // namespace terravox
