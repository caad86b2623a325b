#pragma once

#include <optional>

#include "builtin/game.hpp"
#include "platform/players/player_handle.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

class Doors;

/// The three things that open and close alike.
enum class DoorKind { door, trapdoor, fence_gate };

/// Opens and closes the door, trapdoor or gate at a position, reading the world anew at each call. A player, where
/// one is given, must be allowed to use it; the circuit gives none.
///
/// Each action answers false when it was refused or there was nothing to do. A door that turned answers true; a
/// trapdoor or gate that turned answers nothing.
class DoorControl {
 public:
  DoorControl(Game& game, const Doors& doors, NodePos pos, DoorKind kind)
      : pos(pos), kind(kind), game_(&game), doors_(&doors) {}

  /// True while it stands open.
  bool state() const;
  std::optional<bool> open(PlayerHandle player = {}) const;
  std::optional<bool> close(PlayerHandle player = {}) const;
  std::optional<bool> toggle(PlayerHandle player = {}) const;

  NodePos pos;
  DoorKind kind;

 private:
  Game* game_;
  const Doors* doors_;
};

}  // namespace terravox
