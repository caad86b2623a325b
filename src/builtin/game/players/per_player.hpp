#pragma once

#include "platform/players/player_handle.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// State that lasts for one login of a player. The owner calls `forget` from a leave handler; whatever is made again
/// after that is still not taken for the state of the next login.
template <typename State>
class PerPlayer {
 public:
  /// Null until `of` has made it.
  State* find(PlayerHandle player) {
    Entry* entry = find_entry(entries_, player.player_login_name());
    return entry && entry->player == player ? &entry->state : nullptr;
  }

  const State* find(PlayerHandle player) const {
    const Entry* entry = find_entry(entries_, player.player_login_name());
    return entry && entry->player == player ? &entry->state : nullptr;
  }

  /// Made on first use. The reference is valid until the player leaves.
  State& of(PlayerHandle player) {
    if (State* state = find(player)) return *state;
    return entries_.insert_or_assign(player.player_login_name(), Entry{player, State{}}).first->second.state;
  }

  void forget(PlayerHandle player) { erase_entry(entries_, player.player_login_name()); }

 private:
  struct Entry {
    PlayerHandle player;
    State state;
  };

  NameMap<Entry> entries_;
};

}  // namespace terravox
