/*
 * Drives a mob that runs at its target and blows itself up. `v_start` says that the fuse is lit,
 * `timer` how long it has burned, and `blinktimer` when the mob next changes between bright and
 * normal. Each step tends the fuse first, because the speed and the burning that follow depend on
 * whether it is lit.
 */
#include "mods/mobs/mobs/fighting/explode_attack.hpp"

#include "builtin/game/operations.hpp"
#include "mods/mobs/mobs/appearance/animation.hpp"
#include "mods/mobs/mobs/appearance/mob_effects.hpp"
#include "mods/mobs/mobs/fighting/death.hpp"
#include "mods/mobs/mobs/fighting/strike.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/mobs/mobs/moving/movement.hpp"
#include "mods/mobs/mobs/moving/terrain/senses.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"

namespace terravox {
namespace {

constexpr double sight_height = 0.5;
constexpr double sight_step = 2;
constexpr double point_blank_distance = 1.5;
constexpr double blink_interval = 0.2;
constexpr double blast_strength = 4;
constexpr double muffled_radius = 1;

// The distance is tested first, so the line of sight is traced only for a target within reach.
bool has_target_at_hand(const Mob& mob, const Engagement& engagement) {
  return engagement.distance <= mob.type.reach && line_of_sight(mob, engagement.position.raised(sight_height),
                                                                engagement.target.raised(sight_height), sight_step);
}

void set_fuse(Mob& mob, bool is_burning) {
  mob.v_start = is_burning;
  mob.timer = 0;
  mob.blinktimer = 0;
}

void set_blink(Mob& mob, bool is_bright) {
  mob.blinkstatus = is_bright;
  mob.object().obj_set_texture_modifier(mob.type.texture_mods + (is_bright ? "^[brighten" : ""));
}

// Once lit, the fuse burns on even when the target gets away, unless the type allows a reset. The
// reset also ends the blink, which could otherwise leave the mob bright.
void tend_fuse(Mob& mob, const Engagement& engagement) {
  const bool is_at_hand = has_target_at_hand(mob, engagement);
  if (!mob.v_start && is_at_hand) {
    set_fuse(mob, true);
    mob_sound(mob, mob.type.sounds.fuse);
  } else if (mob.v_start && !is_at_hand && mob.type.allow_fuse_reset) {
    set_fuse(mob, false);
    set_blink(mob, false);
  }
}

/// The step loop counts the same time, so the fuse burns twice as fast as `explosion_timer` says.
void burn_fuse(Mob& mob, double seconds) {
  mob.timer += seconds;
  mob.blinktimer += seconds;
  if (mob.blinktimer <= blink_interval) return;

  mob.blinktimer = 0;
  set_blink(mob, !mob.blinkstatus);
}

/// Every object within twice the radius strikes itself, the harder the nearer it is.
void entity_physics(Mobs& mobs, Vec3 center, double radius) {
  const double blast_reach = 2 * radius;
  for (const ObjectHandle object : mobs.nearby(center, blast_reach)) {
    const Vec3 position = object.obj_position();
    // Anything nearer than 1 counts as 1, which avoids a division by zero and caps the damage. For
    // a radius of 3 the reach is 6, and the damage is 24 at distance 1, 12 at 2 and 6 at 4.
    const double distance = std::max(1.0, vector::distance(center, position));
    const double damage = std::floor(blast_strength / distance * blast_reach);
    strike_flesh(object, object, damage, vector::direction(center, position));
  }
}

bool is_muffled(const Mob& mob) {
  const NodePos pos = nearest_node(mob.position());
  return mob.game.map.find_nearby_node(pos, 1, mob.mobs.terrain.water_nodes) ||
         mob.game.operations.position_protected(pos, "");
}

void explode(Mob& mob) {
  const Vec3 center = mob.position();
  // This radius sets only the speed of the particles. The damage goes by
  // `explosion_damage_radius`, which water and protection leave unchanged.
  const double radius = is_muffled(mob) ? muffled_radius : mob.type.explosion_radius;
  // The centre and the muffling both need the mob's position, so they are settled before it goes.
  // The sound is then played at the saved centre, as there is no object left to attach it to.
  remove_mob(mob);

  const MobSounds& sounds = mob.type.sounds;
  mob.game.effects.play_sound({sounds.explode}, {.at_position = center, .hear_distance = sounds.distance});
  entity_physics(mob.mobs, center, *mob.type.explosion_damage_radius);
  effect(mob.game, center, {.amount = 32, .texture = "bubble.png", .radius = radius, .gravity = 1});
}

}  // namespace

bool explode_attack(Mob& mob, const Engagement& engagement, double seconds) {
  yaw_to_pos(mob, engagement.target);
  tend_fuse(mob, engagement);

  // With a lit fuse the mob stands still if its type says so, and in any case when closer than
  // 1.5. Otherwise it keeps running at the target while the fuse burns.
  const bool waits = mob.v_start && (mob.type.stop_to_explode || engagement.distance < point_blank_distance);
  set_velocity(mob, waits ? 0 : mob.type.run_velocity);
  set_animation(mob, chase_animation(mob));
  if (!mob.v_start) return false;

  burn_fuse(mob, seconds);
  // As the time counts twice, an `explosion_timer` of 3 is passed after about 1.5 seconds.
  if (mob.timer <= mob.type.explosion_timer) return false;

  explode(mob);
  return true;
}

}  // namespace terravox
