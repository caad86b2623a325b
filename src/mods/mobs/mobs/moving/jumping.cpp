/*
 * Launches hops and applies the vertical forces and the harm of a fall. A jump check passes a row
 * of gates and probes two heights in front of the mob. It then either launches the mob or counts a
 * barred way, until the mob is turned round. The fall step replaces the whole acceleration and
 * measures depth against `old_y`, the height it keeps for that purpose.
 */
#include "mods/mobs/mobs/moving/jumping.hpp"

#include <algorithm>
#include <cmath>

#include "mods/mobs/mobs/appearance/animation.hpp"
#include "mods/mobs/mobs/appearance/mob_effects.hpp"
#include "mods/mobs/mobs/fighting/death.hpp"
#include "mods/mobs/mobs/fighting/strike.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/mobs/mobs/moving/movement.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

/// Slower than this, a mob in the air may still try a jump.
constexpr double airborne_speed = 0.5;
constexpr double lunge_delay = 0.3;
constexpr double lunge_factor = 2;
constexpr int max_barred_checks = 4;
constexpr double least_turn_away = 1.35;
constexpr int turn_away_steps = 12;

constexpr double harmless_fall = 5;
/// The faster a floating mob rises, the more steeply its lift falls off.
constexpr double lift_falloff = 8;

bool can_jump(const Mob& mob) {
  return mob.type.jump && mob.jump_height() != 0 && !mob.type.fly && !mob.child && mob.order() != MobOrder::stand;
}

// Vertical movement alone does not count: a mob in mid-air that hardly moves sideways may still
// jump, so one pressed against a wall gets another try.
bool is_airborne(const Mob& mob) {
  return mob.state != MobState::stand && get_velocity(mob) > airborne_speed && mob.object().obj_velocity().y != 0;
}

void jump(Mob& mob) {
  const Vec3 velocity = mob.object().obj_velocity();
  set_animation(mob, MobAnimation::jump);
  mob.object().obj_set_velocity(velocity.with_y(mob.jump_height()));
  // The push comes 0.3 seconds after take-off. It is twice the horizontal velocity held at
  // take-off, and lasts until `falling` sets the acceleration again.
  run_for_mob_after(mob, lunge_delay, [lunge = velocity.with_y(0) * lunge_factor](Mob& jumper) {
    jumper.object().obj_set_acceleration(lunge);
  });
  if (get_velocity(mob) > 0) mob_sound(mob, mob.type.sounds.jump);
}

void note_barred_way(Mob& mob) {
  // Four barred checks pass without effect. The fifth starts a turn of at least 1.35 radians,
  // spread over 12 steps, and the count begins again.
  if (++mob.jump_count <= max_barred_checks) return;

  const double turn = mob.game.random.random_int_between(0, 2) + least_turn_away;
  set_yaw(mob, mob.object().obj_heading() + turn, turn_away_steps);
  mob.jump_count = 0;
}

/// Most floating mobs rise slowly or not at all, and the power of 1 is 1 exactly: they need no call of `pow`.
double lift_divisor(double vertical_speed) {
  return vertical_speed <= 1 ? 1 : std::pow(vertical_speed, lift_falloff);
}

double vertical_acceleration(const MobType& type, double vertical_speed, bool is_in_water) {
  // With a `fall_speed` of -10, the lift is 10 up to a rise of 1, and 10 / 256, about 0.04, at a
  // rise of 2.
  if (is_in_water && type.floats) return -type.fall_speed / lift_divisor(vertical_speed);
  if (vertical_speed > 0) return mob_gravity;
  // `fall_speed` is both pull and limit: at -10, a mob falling at 4 is pulled down by 10, and one
  // falling at 10 or faster gets no more.
  return vertical_speed > type.fall_speed ? type.fall_speed : 0;
}

/// True when it is deadly.
bool take_fall(Mob& mob, Vec3 position, double depth) {
  // A depth of 8.7 leaves 3.7 beyond the harmless 5, and deals 3.
  strike_flesh(mob.object(), mob.object(), std::floor(depth - harmless_fall));
  effect(mob.game, position, {.amount = 5, .texture = "item_smoke.png", .max_size = 2});
  return check_for_death(mob, {HarmKind::fall});
}

}  // namespace

bool do_jump(Mob& mob) {
  if (!can_jump(mob)) return false;

  mob.facing_fence = false;
  // `standing_on` is read last, once the mob is known to exist.
  if (is_airborne(mob) || !mob.exists() || !mob.standing_on->traits.is_solid) return false;

  const MobTerrain& terrain = mob.mobs.terrain;
  const Vec3 ahead = point_ahead(mob);
  const ItemType& front = terrain.node_ok(ahead.raised(0.5));
  const bool is_blocked = terrain.node_ok(ahead.raised(1.5)).traits.is_solid;
  // A mob that never walks gets about by hopping.
  const bool wants_to_jump = mob.type.walk_chance == 0 || front.traits.is_solid;

  if (wants_to_jump && !is_blocked && !terrain.facts(front).is_snow) {
    mob.facing_fence = terrain.facts(front).is_barrier;
    if (!mob.facing_fence) {
      jump(mob);
      return true;
    }
  }
  // A follower is not turned, as that would break off its pursuit.
  if (!mob.following && (mob.facing_fence || is_blocked)) note_barred_way(mob);
  return false;
}

bool falling(Mob& mob, Vec3 position) {
  if (mob.type.fly || mob.disable_falling) return false;

  const double vertical_speed = mob.object().obj_velocity().y;
  const bool is_in_water = mob.mobs.terrain.facts(*mob.standing_in).is_water;
  mob.object().obj_set_acceleration({0, vertical_acceleration(mob.type, vertical_speed, is_in_water), 0});

  // Water keeps moving the start of a fall along, so a drop into it does no harm. Elsewhere
  // `old_y` changes only at zero vertical speed, and so holds the last resting height throughout a
  // fall.
  if (is_in_water) {
    mob.old_y = position.y;
  } else if (mob.type.fall_damage == 1 && vertical_speed == 0) {
    const double depth = mob.old_y - position.y;
    mob.old_y = position.y;
    if (depth > harmless_fall) return take_fall(mob, position, depth);
  }
  return false;
}

}  // namespace terravox
