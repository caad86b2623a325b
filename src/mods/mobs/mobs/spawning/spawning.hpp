#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "mods/mobs/mobs/types/mob_traits.hpp"
#include "platform/map/node.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

class Mob;
class Mobs;

/// The part of the day in which a mob may appear.
enum class SpawnTime { any, day, night };

/// Where and when a mob appears by itself, on top of a matching node.
struct MobSpawnDef {
  std::string name;
  /// Names and "group:" terms.
  NameList nodes{"group:soil", "group:stone"};
  NameList neighbors{"air"};
  int min_light = 0;
  int max_light = 15;
  /// Seconds between tries. Unset, it is `MobSettings::spawn_interval`.
  std::optional<double> interval;
  /// One matching node in so many is tried.
  int chance = 5000;
  /// How many mobs of this name may be within 32 nodes.
  int active_object_count = 1;
  int min_height = -31000;
  int max_height = 31000;
  SpawnTime day_toggle = SpawnTime::any;
  std::function<void(Mob&, Vec3 position)> on_spawn;
  /// Each block is tried once, as it loads, instead of at every interval.
  bool on_map_load = false;
};

/// What is known of the spawning of one mob name.
struct MobSpawnRecord {
  /// The `active_object_count` of its last rule.
  std::optional<int> aoc;
};

/// Asked before every spawn; true stops it.
using SpawnVeto = std::function<bool(NodePos, Node, std::string_view name)>;

/// Registers a rule for a mob type that is registered already. A setting that is named after the mob, such as
/// "8000,3", replaces its chance and its count.
void spawn_specific(Mobs& mobs, MobSpawnDef rule);

}  // namespace terravox
