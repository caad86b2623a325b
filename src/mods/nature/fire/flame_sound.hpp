#pragma once

#include <optional>

#include "builtin/game.hpp"
#include "platform/items/node_matcher.hpp"
#include "platform/players/effects.hpp"
#include "platform/players/player_handle.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// The crackle of the flames near each player, which one looping sound per player carries. It follows the flames
/// every few seconds of that player's turns.
class FlameSound {
 public:
  explicit FlameSound(Game& game);
  /// Its handlers refer to it.
  FlameSound(const FlameSound&) = delete;
  FlameSound& operator=(const FlameSound&) = delete;

  /// Starts the player's sound anew, louder for more flames, or leaves it silent where none burn.
  void update_player_sound(PlayerHandle player);

 private:
  struct Listener {
    std::optional<EffectId> sound;
    /// The step time since the last update.
    double waited = 0;
  };

  void wait(PlayerHandle player, double seconds);
  void forget(PlayerHandle player);

  Game& game_;
  NodeMatcher flames_;
  NameMap<Listener> listeners_;
};

}  // namespace terravox
