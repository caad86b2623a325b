#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "builtin/game.hpp"

namespace terravox {

/// The names of the players who were online when it was made, one at a time. It is a value that can be kept.
class PlayerNameIterator {
 public:
  PlayerNameIterator() = default;
  explicit PlayerNameIterator(std::vector<std::string_view> names) : names_(std::move(names)) {}

  /// Nothing after the last. The name is valid as long as the game.
  std::optional<std::string_view> next();

 private:
  std::vector<std::string_view> names_;
  std::size_t position_ = 0;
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
  /// Its callback refers to it.
  PlayerRotation(const PlayerRotation&) = delete;
  PlayerRotation& operator=(const PlayerRotation&) = delete;

  void add_player_tick_callback(Callback callback, TickPriority priority = TickPriority::normal);

  /// The batch size, read at each use.
  int players_per_step = 20;

 private:
  /// The callbacks of one priority, and how far they have come through the players.
  struct Round {
    /// A deque, so that a running callback stays where it is while it adds others.
    std::deque<Callback> callbacks;
    std::optional<PlayerNameIterator> snapshot;
    std::vector<std::string_view> batch;
  };

  void run_forced_callbacks(double seconds);
  void run_next_normal_callback(double seconds);
  void fill_batch(Round& round) const;

  const Players& players_;
  Round forced_;
  Round normal_;
  /// In a cycle, the normal callbacks that existed at its start get the same batch, one each step.
  std::size_t cycle_length_ = 0;
  std::size_t next_turn_ = 0;
};

}  // namespace terravox
