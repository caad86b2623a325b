#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mods/mobs/mobs/appearance/animation_set.hpp"
#include "mods/mobs/mobs/types/mob_traits.hpp"
#include "platform/items/item_type.hpp"
#include "platform/players/player_handle.hpp"

// What one mob knows, as plain data. Each struct lists the members that are stored with the mob; the others start
// afresh at every activation.

namespace terravox {

/// `none` is that of a mob before its first static data, and momentarily of one that changes its target.
enum class MobState : std::uint8_t { none, stand, walk, runaway, attack, flop, die };

constexpr std::array<std::string_view, 7> stored_names(MobState /*state*/) {
  return {"", "stand", "walk", "runaway", "attack", "flop", "die"};
}

/// What kind of thing hurt a mob.
enum class HarmKind : std::uint8_t { unknown, punch, environment, light, suffocation, fall };

/// What has hurt a mob.
struct HarmCause {
  HarmKind type = HarmKind::unknown;
  ObjectHandle puncher;
  std::optional<Vec3> pos;
  /// The node that it stood in.
  const ItemType* node = nullptr;
  /// The drops come out cooked.
  bool hot = false;
};

/// The fields of its type that one mob has its own value for. Resetting one brings the type's value back.
struct MobOverrides {
  std::optional<MobKind> type;
  std::optional<bool> passive;
  std::optional<MobOrder> order;
  std::optional<bool> randomly_turn;
  std::optional<DogshootPhase> dogshoot_switch;
  std::optional<double> walk_velocity;
  /// It reaches the object through `wear_overrides`.
  std::optional<double> stepheight;
  std::optional<double> jump_height;
  std::optional<double> lifetimer;
  /// In radians.
  std::optional<double> rotate;
  std::optional<std::string> owner;
  /// With an empty list the mob likes nothing.
  std::optional<NameList> follow;
  /// It reaches the object through `wear_overrides`.
  std::optional<MobArmor> armor;
  std::optional<MobDropList> drops;

  static void saved_fields(auto field) {
    field("type", &MobOverrides::type);
    field("passive", &MobOverrides::passive);
    field("order", &MobOverrides::order);
    field("randomly_turn", &MobOverrides::randomly_turn);
    field("dogshoot_switch", &MobOverrides::dogshoot_switch);
    field("walk_velocity", &MobOverrides::walk_velocity);
    field("stepheight", &MobOverrides::stepheight);
    field("jump_height", &MobOverrides::jump_height);
    field("lifetimer", &MobOverrides::lifetimer);
    field("rotate", &MobOverrides::rotate);
    field("owner", &MobOverrides::owner);
    field("follow", &MobOverrides::follow);
    field("armor", &MobOverrides::armor);
    field("drops", &MobOverrides::drops);
  }
};

/// A mob's looks and boxes. Only the adult's are stored, and the mesh always comes from the type.
struct MobLook {
  Box collisionbox;
  Box selectionbox;
  Vec2 visual_size;
  TextureSet textures;
  std::string mesh;

  static void saved_fields(auto field) {
    field("base_colbox", &MobLook::collisionbox);
    field("base_selbox", &MobLook::selectionbox);
    field("base_size", &MobLook::visual_size);
    field("base_texture", &MobLook::textures);
  }
};

/// The planned way to the attack target.
struct MobPath {
  /// Unset once an attack has ended, or when no way was found.
  std::optional<std::vector<NodePos>> way{std::in_place};
  Vec3 lastpos;
  bool following = false;
  double stuck_timer = 0;
};

/// The rider of a mob, and how the mob handles.
struct MobRiding {
  PlayerHandle driver;
  /// Signed speed along the facing.
  double v = 0;
  /// The speed that the last drive step applied.
  std::optional<double> v2;
  double accel = 0;
  double max_speed_forward = 0;
  double max_speed_reverse = 0;
  /// With 2 or 3 the mob swims; otherwise it wades.
  int terrain_type = 0;
  /// The rider steers with the left and right keys, not by looking.
  bool alt_turn = false;
  double lava_counter = 0;
  /// In degrees.
  Vec3 player_rotation;
  Vec3 driver_attach_at;
  Vec3 driver_eye_offset;
  Vec2 driver_scale{1, 1};

  static void saved_fields(auto field) {
    field("v", &MobRiding::v);
    field("v2", &MobRiding::v2);
    field("accel", &MobRiding::accel);
    field("max_speed_forward", &MobRiding::max_speed_forward);
    field("max_speed_reverse", &MobRiding::max_speed_reverse);
    field("terrain_type", &MobRiding::terrain_type);
    field("alt_turn", &MobRiding::alt_turn);
    field("lava_counter", &MobRiding::lava_counter);
    field("player_rotation", &MobRiding::player_rotation);
    field("driver_attach_at", &MobRiding::driver_attach_at);
    field("driver_eye_offset", &MobRiding::driver_eye_offset);
    field("driver_scale", &MobRiding::driver_scale);
  }
};

/// The run-time state of a mob, with what every step reads first: it lies next to the entity's own fields, so that a
/// turn finds it on the lines that the entity begins on. The order of the stored text is that of `saved_fields`.
struct MobRecord {
  MobState state = MobState::none;
  bool disable_falling = false;
  bool at_cliff = false;
  bool facing_fence = false;
  bool tamed = false;
  bool child = false;
  bool horny = false;
  /// Its product has been taken: it is shorn or milked.
  bool gotten = false;
  bool on_spawn_run = false;
  /// The fuse burns.
  bool v_start = false;
  bool blinkstatus = false;
  /// Steps left of the turn towards `target_yaw`.
  int delay = 0;
  double target_yaw = 0;
  /// Seconds since the last behaviour pass; in an attack, since the last strike.
  double timer = 0;
  /// Seconds since the mob last looked at the nodes around it.
  double node_timer = 0;
  /// Seconds that a knock-back still holds it.
  double pause_timer = 0;
  double env_damage_timer = 0;
  /// The height at which it last had no vertical speed.
  double old_y = 0;
  /// The nodes at and under its feet. They are registered nodes from activation on.
  const ItemType* standing_in = nullptr;
  const ItemType* standing_on = nullptr;

  /// How often in a row its way was barred.
  int jump_count = 0;
  int runaway_timer = 0;
  /// Environment checks until the health is no longer shown, or told again.
  int htimer = 0;
  /// Feedings since the last full count.
  int food = 0;
  /// 0 until it is rolled.
  double health = 0;
  /// The health at the last death check.
  double old_health = 0;
  double time_of_day = 0.5;
  /// An adult's passes since its breeding mood began; a child's growth.
  double hornytimer = 0;
  double blinktimer = 0;
  double dogshoot_count = 0;

  ObjectHandle attack;
  PlayerHandle following;
  /// Where among the online players the search for one to follow goes on.
  std::size_t player_iter = 0;
  const MobAnimationSet::Clip* current_animation = nullptr;

  /// As of its activation. A birth and growing up change only the object.
  MobLook look;
  MobOverrides own;
  /// Its look as an adult, chosen once.
  MobLook base;
  MobPath path;
  MobRiding riding;

  /// What is shown above it.
  std::optional<std::string> nametag;
  /// Its own name, put aside while `nametag` shows something else.
  std::optional<std::string> nametag2;
  std::string infotext;
  /// Set from the moment that it dies.
  std::optional<HarmCause> cause_of_death;

  static void saved_fields(auto field) {
    field("health", &MobRecord::health);
    field("timer", &MobRecord::timer);
    field("node_timer", &MobRecord::node_timer);
    field("pause_timer", &MobRecord::pause_timer);
    field("env_damage_timer", &MobRecord::env_damage_timer);
    field("time_of_day", &MobRecord::time_of_day);
    field("disable_falling", &MobRecord::disable_falling);
    field("at_cliff", &MobRecord::at_cliff);
    field("facing_fence", &MobRecord::facing_fence);
    field("jump_count", &MobRecord::jump_count);
    field("runaway_timer", &MobRecord::runaway_timer);
    field("tamed", &MobRecord::tamed);
    field("food", &MobRecord::food);
    field("child", &MobRecord::child);
    field("horny", &MobRecord::horny);
    field("hornytimer", &MobRecord::hornytimer);
    field("gotten", &MobRecord::gotten);
    field("on_spawn_run", &MobRecord::on_spawn_run);
    field("v_start", &MobRecord::v_start);
    field("blinktimer", &MobRecord::blinktimer);
    field("blinkstatus", &MobRecord::blinkstatus);
    field("dogshoot_count", &MobRecord::dogshoot_count);
    field("htimer", &MobRecord::htimer);
    field("nametag", &MobRecord::nametag);
    field("nametag2", &MobRecord::nametag2);
    field("infotext", &MobRecord::infotext);
  }
};

}  // namespace terravox
