#pragma once

#include "builtin/game.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

/// Saturation that food fills and time drains, in play when the settings "enable_damage" and "enable_hunger" are on.
class Hunger {
 public:
  explicit Hunger(Game& game);

  bool is_enabled() const;
  void hunger_eat(int change, PlayerHandle user, int poison);
  void add_saturation(PlayerHandle player, int points);
};

}  // namespace terravox
