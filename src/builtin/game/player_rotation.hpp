#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "builtin/game.hpp"

namespace terravox {

/// The names of the players who were online when it was made, one at a time. It is a value that can be kept.
class PlayerNameIterator {
 public:
  /// Nothing after the last. The name is valid as long as the game.
  std::optional<std::string_view> next();
};

PlayerNameIterator online_player_name_iterator(const Players& players);

/// A forced callback runs on every step; the normal ones take turns.
enum class TickPriority { normal, forced };

/// Spreads the work that looks at every player over the steps, a batch of names at a time.
class PlayerRotation {
 public:
  /// A batch may be empty, and may name players who have left.
  using Callback = std::function<void(double seconds, std::span<const std::string_view> names)>;

  explicit PlayerRotation(Game& game);

  void add_player_tick_callback(Callback callback, TickPriority priority = TickPriority::normal);

  /// The batch size, read at each use.
  int players_per_step = 20;
};

}  // namespace terravox
