#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "builtin/game.hpp"
#include "platform/objects/object_handle.hpp"
#include "support/name_map.hpp"

// The values that the fields of a mob type take.

namespace terravox {

/// Names of nodes, items or mobs, in the order the definition gives them.
using NameList = std::vector<std::string>;
/// One texture for each layer of a model.
using TextureSet = std::vector<std::string>;

/// Whether the list holds that very name.
bool check_for(std::string_view name, const NameList& names);

/// The kind of creature: other mobs choose their targets by it, and only monsters hunt players.
enum class MobKind : std::uint8_t { other, animal, monster, npc };
/// What its owner told a tame mob to do.
enum class MobOrder : std::uint8_t { none, follow, stand };
/// Whether the model faces along its heading or is drawn sideways to it.
enum class MobDrawType : std::uint8_t { front, side };
/// How a mob finds its way to a target: not at all, by planning a path, or also by digging and building.
enum class Pathfinding : std::uint8_t { off, plan, dig_and_build };
/// A mob of type `other` pursues nobody and never strikes.
enum class AttackType : std::uint8_t { dogfight, shoot, dogshoot, explode, other };
/// With `none` a "dogshoot" mob does not switch by time.
enum class DogshootPhase : std::uint8_t { none, ranged, melee };

constexpr std::array<std::string_view, 4> stored_names(MobKind /*kind*/) {
  return {"", "animal", "monster", "npc"};
}

constexpr std::array<std::string_view, 3> stored_names(MobOrder /*order*/) {
  return {"", "follow", "stand"};
}

constexpr std::array<std::string_view, 3> stored_names(DogshootPhase /*phase*/) {
  return {"", "ranged", "melee"};
}

/// The percentage of "fleshy" damage that gets through, or one for each damage group.
using MobArmor = std::variant<double, ArmorRatings>;

/// The frames of one animation.
struct MobClip {
  int start = 0;
  int end = 0;
  /// In frames per second; unset, it is `speed_normal`.
  std::optional<double> speed;
  bool loop = true;
};

/// What a model can play. "walk1" to "walk4" are variants of "walk", of which one is drawn each time it starts.
struct MobAnimationDef {
  double speed_normal = 15;
  NameMap<MobClip> clips;
  /// The mob spins while it plays "die".
  bool die_rotate = false;
};

/// The empty name is silence.
struct MobSounds {
  std::string random;
  std::string war_cry;
  std::string attack;
  std::string shoot_attack;
  std::string damage;
  std::string death;
  std::string jump;
  std::string fuse;
  std::string explode;
  double distance = 10;
};

/// One time in `chance`, from `min` to `max` of an item. With `min` 0 it drops only for a player's kill.
struct MobDrop {
  std::string name;
  int chance = 1;
  int min = 1;
  int max = 1;

  static void saved_fields(auto field) {
    field("name", &MobDrop::name);
    field("chance", &MobDrop::chance);
    field("min", &MobDrop::min);
    field("max", &MobDrop::max);
  }

  friend bool operator==(const MobDrop&, const MobDrop&) = default;
};

/// Each entry is drawn on its own.
using MobDropList = std::vector<MobDrop>;

/// How many experience orbs a mob's death offers, drawn evenly from `min` to `max`.
struct OrbRange {
  int min = 0;
  int max = 0;
};
/// A fixed list, or one that is made where the mob dies.
using MobDrops = std::variant<MobDropList, std::function<MobDropList(Game&, Vec3 position)>>;

/// The fixed damage of a weapon, or of "all". A negative one heals.
struct Immunity {
  std::string weapon;
  double damage = 0;
};

/// One pass in `chance`, the mob walks towards one of these nodes within its view.
struct StayNear {
  NameList nodes;
  int chance = 10;
};

/// The mob turns the node `offset` above its position into `with`; the empty name leaves the node as it is.
struct ReplaceRule {
  /// Names and "group:" terms.
  NameList what;
  std::string with;
  double offset = 0;
};

/// What is left for an explosion to do to a mob that it has hit.
struct BlastOutcome {
  bool deal_damage = false;
  bool knock_back = false;
  std::vector<std::string> drops;
};

}  // namespace terravox
