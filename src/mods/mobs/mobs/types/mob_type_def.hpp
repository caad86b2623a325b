#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mods/mobs/mobs/types/mob_traits.hpp"
#include "platform/objects/punch.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

class Mob;
class MobExtension;

/// The downward acceleration of mobs and of their particles.
inline constexpr double mob_gravity = -9.81;
/// A mob with a lifetime this long never expires.
inline constexpr double endless_lifetime = 20000;

/// A kind of creature, as its mod writes it down. Lengths are in nodes, speeds in nodes per second, damage over time
/// in hit points per second, and the three chances of the behaviour in percent.
struct MobTypeDef {
  // Identity
  MobKind type = MobKind::other;
  /// Left empty, it is made from the name: "mobs_animals:bear_brown" gives "Bear".
  std::string description;
  std::string owner;
  MobOrder order = MobOrder::none;
  std::optional<std::string> nametag;

  // Looks
  VisualKind visual = VisualKind::billboard;
  std::string mesh;
  /// Each mob draws one of the sets, and keeps it.
  std::vector<TextureSet> textures;
  TextureSet child_texture;
  /// These two show while the mob is `gotten`.
  TextureSet gotten_texture;
  std::string gotten_mesh;
  Vec2 visual_size{1, 1};
  std::string texture_mods;
  int glow = 0;
  /// Degrees between the front of the model and the heading.
  double rotate = 0;
  MobDrawType drawtype = MobDrawType::front;
  Box collisionbox = Box::cube(0.25);
  /// Unset, it is the collision box.
  std::optional<Box> selectionbox;
  MobAnimationDef animation;
  bool makes_footstep_sound = false;
  MobSounds sounds;

  // Body and abilities
  double hp_min = 5;
  double hp_max = 10;
  double damage = 0;
  MobArmor armor = 100.0;
  double reach = 2;
  double view_range = 5;
  double walk_velocity = 1;
  double run_velocity = 2;
  double stepheight = 1.1;
  bool jump = true;
  double jump_height = 4;
  /// The drop that it refuses to walk over; 0 fears none.
  double fear_height = 0;
  /// Seconds until an untamed mob expires. Unset, it is `MobSettings::lifetime`.
  std::optional<double> lifetimer;
  /// It flies or swims in the nodes of `fly_in`.
  bool fly = false;
  NameList fly_in{"air"};
  bool keep_flying = false;
  bool floats = true;
  /// Both the acceleration of a fall and its highest speed.
  double fall_speed = mob_gravity;
  /// Only with exactly 1 do falls hurt.
  int fall_damage = 1;
  double light_damage = 0;
  int light_damage_min = 12;
  int light_damage_max = 15;
  double water_damage = 0;
  double lava_damage = 5;
  double air_damage = 0;
  double suffocation = 2;
  std::vector<Immunity> immune_to;
  bool knock_back = true;
  MobDrops drops;
  /// Offered before the drops, to `Mobs::add_orb` where something has set it.
  std::optional<OrbRange> orbs;

  // Behaviour
  bool passive = false;
  int walk_chance = 50;
  int stand_chance = 30;
  /// The chance that it lets a target go.
  int attack_chance = 5;
  bool runaway = false;
  /// Names of mobs, and "player".
  NameList runaway_from;
  bool docile_by_day = false;
  bool randomly_turn = true;
  std::optional<StayNear> stay_near;
  /// What it eats and follows: item names, and bare names of groups in which an item is rated exactly 1.
  NameList follow;
  bool owner_loyal = false;
  bool pushable = false;
  Pathfinding pathfinding = Pathfinding::off;
  /// One second in so many, it tries one of the rules of `replace_what`.
  std::optional<int> replace_rate;
  std::vector<ReplaceRule> replace_what;

  // Attack
  AttackType attack_type = AttackType::dogfight;
  bool group_attack = false;
  std::string group_helper;
  bool attacks_monsters = false;
  bool attack_animals = false;
  bool attack_npcs = false;
  bool attack_players = true;
  /// Names of mobs that it attacks in any case. When there are any, players must be named too, as "player".
  NameList specific_attack;
  double explosion_radius = 1;
  /// Unset, it is twice `explosion_radius`.
  std::optional<double> explosion_damage_radius;
  double explosion_timer = 3;
  bool allow_fuse_reset = true;
  bool stop_to_explode = true;
  std::string arrow;
  /// Unset, it never shoots.
  std::optional<double> shoot_interval;
  double shoot_offset = 0;
  DogshootPhase dogshoot_switch = DogshootPhase::none;
  double dogshoot_count_max = 5;
  /// Unset, it is `dogshoot_count_max`.
  std::optional<double> dogshoot_count2_max;
  /// No blood is shown; these two are only kept.
  int blood_amount = 5;
  NameList blood_texture{"mobs_blood.png"};

  // Handlers. Each may remove the mob.
  /// Saved state of the creature's own; see `make_mob_extension`.
  std::function<std::unique_ptr<MobExtension>()> make_extension;
  /// Before each melee strike. True lets the strike go ahead.
  std::function<bool(Mob&, Vec3 target)> custom_attack;
  std::function<void(Mob&, PlayerHandle clicker)> on_rightclick;
  /// In place of all that the framework does about a punch.
  std::function<void(Mob&, const Punch&)> on_punch;
  /// Before the framework handles a punch. True lets the punch go on.
  std::function<bool(Mob&, const Punch&)> do_punch;
  /// On every step. False ends the step, before any behaviour.
  std::function<bool(Mob&, double seconds)> do_custom;
  /// After the drops, in place of the death animation.
  std::function<void(Mob&, Vec3 position)> on_die;
  /// A swimmer is out of its medium. True skips the framework's flop.
  std::function<bool(Mob&)> on_flop;
  /// False keeps the node.
  std::function<bool(Mob&, NodePos, std::string_view old_node, std::string_view new_node)> on_replace;
  /// At each activation, until it has given true.
  std::function<bool(Mob&)> on_spawn;
  /// A child is due; the partner is null once it has gone. False cancels the birth.
  std::function<bool(Mob&, Mob* partner)> on_breed;
  /// In place of the hop of a child that has grown up.
  std::function<void(Mob&)> on_grown;
  /// In place of the framework's answer to an explosion.
  std::function<BlastOutcome(Mob&, double damage)> on_blast;
  /// The last step of every activation.
  std::function<void(Mob&, std::string_view static_data, double seconds_stored)> after_activate;
};

}  // namespace terravox
