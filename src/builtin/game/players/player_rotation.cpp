/*
 * Feeds callbacks with batches of names, taken from snapshots of the online players. On each step
 * the forced callbacks run first, with a fresh batch, and then one normal callback. The two
 * priorities have separate rounds, so they move through the players independently.
 */
#include "builtin/game/players/player_rotation.hpp"

#include "builtin/game/handlers.hpp"
#include "platform/players/players.hpp"
#include "platform/server/settings.hpp"
#include "support/text/numbers.hpp"

namespace terravox {

std::optional<std::string_view> PlayerNameIterator::next() {
  if (position_ == names_.size()) return std::nullopt;
  return names_[position_++];
}

PlayerNameIterator online_player_name_iterator(const Players& players) {
  std::vector<std::string_view> names;
  for (const PlayerHandle& player : players.online_player_view()) {
    if (const std::string& name = player.player_login_name(); !name.empty()) names.push_back(name);
  }
  return PlayerNameIterator(std::move(names));
}

PlayerRotation::PlayerRotation(Game& game) : players_(game.players) {
  if (const auto setting = game.settings.setting_number("players_per_globalstep")) {
    players_per_step = truncate_to_int(*setting);
  }
  game.handlers.add_tick_callback([this](double seconds) {
    run_forced_callbacks(seconds);
    run_next_normal_callback(seconds);
  });
}

void PlayerRotation::add_player_tick_callback(Callback callback, TickPriority priority) {
  (priority == TickPriority::forced ? forced_ : normal_).callbacks.push_back(std::move(callback));
}

void PlayerRotation::run_forced_callbacks(double seconds) {
  if (forced_.callbacks.empty()) return;

  fill_batch(forced_);
  // The count is taken first, so a callback added by a running one waits for the next step.
  for (std::size_t position = 0, count = forced_.callbacks.size(); position < count; ++position) {
    if (const Callback& callback = forced_.callbacks[position]) callback(seconds, forced_.batch);
  }
}

void PlayerRotation::run_next_normal_callback(double seconds) {
  if (normal_.callbacks.empty()) return;

  // With three normal callbacks, one batch serves three steps and the fourth step fills the next.
  // A callback added in mid-cycle waits for the new cycle.
  if (next_turn_ == cycle_length_) {
    next_turn_ = 0;
    cycle_length_ = normal_.callbacks.size();
    fill_batch(normal_);
  }
  if (const Callback& callback = normal_.callbacks[next_turn_++]) callback(seconds, normal_.batch);
}

void PlayerRotation::fill_batch(Round& round) const {
  round.batch.clear();
  while (std::ssize(round.batch) < players_per_step) {
    if (!round.snapshot) round.snapshot = online_player_name_iterator(players_);
    const std::optional<std::string_view> name = round.snapshot->next();
    // The end is found by asking for one name more. At 20 a batch, 45 players give 20, 20 and 5,
    // but 40 give 20, 20 and an empty batch. Returning here, rather than taking a new snapshot,
    // also ends the loop when nobody is online.
    if (!name) {
      round.snapshot.reset();
      return;
    }
    round.batch.push_back(*name);
  }
}

}  // namespace terravox
