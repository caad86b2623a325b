#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// What the mob framework reads or chooses once, at load.
struct MobSettings {
  explicit MobSettings(const Settings& settings);

  bool single_player;
  bool creative_mode;
  /// Without it, mobs choose no player as a target.
  bool enable_damage;
  bool enable_pathfinding;
  bool mobs_spawn;
  /// When it holds, nothing spawns at a protected position.
  bool mobs_spawn_protected;
  bool show_health;
  double difficulty;
  double max_objects_per_block;
  /// 0 is no limit.
  int active_limit;
  double lifetime;
  double spawn_interval;
};

}  // namespace terravox
