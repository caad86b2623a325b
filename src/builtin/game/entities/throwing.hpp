#pragma once

#include <functional>
#include <string_view>

#include "builtin/game.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

/// The entity type that draws a thrown item.
inline constexpr std::string_view thrown_item_type = "__builtin:throwing_item";

/// Where a throw ended.
struct Impact {
  /// Absent once the player has left.
  PlayerHandle thrower;
  Vec3 position;
  Vec3 throw_direction;
  /// Absent when a node was hit.
  ObjectHandle hit_object;
};

/// How fast a thrown item leaves the hand, how it slows, and what it does where it lands.
struct ThrowOptions {
  double speed = 19;
  /// Along the horizontal part of the throw, so a negative one is drag.
  double acceleration = -3;
  std::function<void(Game&, const Impact&)> on_impact;
};

/// Launches an entity of that type, or else an item of that name, from the thrower's eyes along the look direction.
/// It flies until it hits something, for 20 seconds at most. The handle tests false when nothing was thrown.
ObjectHandle throw_item(Game& game, std::string_view name, PlayerHandle thrower, ThrowOptions options = {});

/// Part of `define_item_entities`.
void define_thrown_item(Game& game);

}  // namespace terravox
