#pragma once

#include <optional>

#include "builtin/game.hpp"
#include "platform/items/type_cache.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

/// A tool that shows the hour. Each face is a tool of its own, and the ones that players carry are swapped in time.
class Watch {
 public:
  explicit Watch(Game& game);
  /// Its callback refers to it.
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

 private:
  void set_watches(PlayerHandle player, int hour) const;

  Game& game_;
  /// Nothing for an item that is no watch.
  TypeCache<std::optional<int>> shown_hours_;
};

}  // namespace terravox
