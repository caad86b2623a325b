/*
 * Moves a ridden mob by its rider's keys and view, in one of two ways. `drive` starts from the
 * mob's real velocity, lets keys, friction and terrain change the speeds in that order, and then
 * writes velocity and acceleration together. `riding.v` carries the signed forward speed between
 * steps, negative when backing. `fly` keeps no speed of its own: it sets the velocity straight
 * from the view, and may shoot.
 */
#include "mods/mobs/mobs/moving/riding/driving.hpp"

#include <numbers>

#include "builtin/game/interaction/facing.hpp"
#include "mods/mobs/mobs/appearance/animation.hpp"
#include "mods/mobs/mobs/fighting/shoot_attack.hpp"
#include "mods/mobs/mobs/fighting/strike.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/mobs/mobs/moving/riding/riding.hpp"
#include "platform/players/effects.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

// These are for each step, however long it is.
constexpr double steps_to_full_accel = 10;
constexpr double friction = 0.02;
constexpr double overspeed_braking = 1;
constexpr double key_turn = 0.05;
constexpr double climb_gain = 1;
constexpr double climb_loss = 0.1;

constexpr double jump_boost = 1;
constexpr double probe_distance = 0.5;
constexpr double wading_factor = 0.25;
constexpr double max_surfacing_speed = 5;
constexpr double buoyancy = 5;
constexpr double sinking_buoyancy = 20;
constexpr double floating_speed = 1;
constexpr double lava_damage_interval = 1;
constexpr double lava_hear_distance = 5;

constexpr double flight_lift = 2;
// About 6.28, close to a full turn, so a mount whose `rotate()` is 0 heads nearly where the rider
// looks.
constexpr double flight_heading_offset = 1.57 + 1.5 * std::numbers::pi;
constexpr double muzzle_distance = 2.5;
constexpr double muzzle_height = 1.5;
constexpr double arrow_speed = 6;

/// What a drive step is about to give the mob.
struct Motion {
  double forward_speed = 0;
  double vertical_speed = 0;
  double vertical_acceleration = mob_gravity;
  /// The upward acceleration that a jump adds.
  double boost = 0;
};

void turn(Mob& mob, const PlayerControls& keys) {
  double heading = mob.riding.driver.player_look_yaw();
  // With `alt_turn` the view does not steer; the keys do, by 0.05 radians a step. If both are
  // held, left wins.
  if (mob.riding.alt_turn) {
    heading = mob.object().obj_heading();
    if (keys.left || keys.right) heading += keys.left ? key_turn : -key_turn;
  }
  mob.object().obj_set_heading(heading - mob.rotate());
}

/// An upward speed after one step with or without the key that raises it.
double climb(double speed, bool is_key_held, double limit) {
  if (is_key_held) return std::min(speed + climb_gain, limit);
  // Without the key, 0.35 falls to 0.25 and on to exactly 0, not past it. A downward speed passes
  // through untouched, which lets the caller use this once for each direction.
  return speed > 0 ? std::max(speed - climb_loss, 0.0) : speed;
}

/// False when the rider tries to back a mob that cannot.
bool obey_rider(Mob& mob, bool can_fly, Motion& motion) {
  MobRiding& riding = mob.riding;
  const PlayerControls keys = riding.driver.player_controls();
  if (keys.forward) {
    // A tenth of `accel` each step: 4 adds 0.4, of which friction then takes 0.02.
    riding.v += riding.accel / steps_to_full_accel;
  } else if (keys.backward) {
    // Refused only at a standstill, so the same key still brakes a mob that rolls forward.
    if (riding.max_speed_reverse == 0 && riding.v == 0) return false;
    riding.v -= riding.accel / steps_to_full_accel;
  }

  turn(mob, keys);
  if (can_fly) {
    motion.vertical_speed = climb(motion.vertical_speed, keys.jump, riding.accel);
    // Negated both ways, so that sinking is handled as climbing. Sneaking while rising at 1 gives
    // 0.9 from the line above, then -0.1 here.
    motion.vertical_speed = -climb(-motion.vertical_speed, keys.sneak, riding.accel);
  } else if (keys.jump && motion.vertical_speed == 0) {
    // Needs a vertical speed of exactly 0, which keeps a held key from adding jumps while the mob
    // rises or falls.
    motion.vertical_speed = mob.jump_height();
    motion.boost = jump_boost;
  }
  return true;
}

/// False when friction has brought it to a stop.
bool slow_down(MobRiding& riding) {
  const int direction = sign_of(riding.v);
  riding.v -= direction * friction;
  // Friction that reaches or crosses zero ends the motion. Otherwise 0.01 would become -0.01, and
  // the mob would jitter about zero.
  if (sign_of(riding.v) != direction) {
    riding.v = 0;
    return false;
  }

  const double limit = riding.v >= 0 ? riding.max_speed_forward : riding.max_speed_reverse;
  // This brakes and does not clamp: with a limit of 6, a speed of 6.48 drops to 5.48.
  if (std::abs(riding.v) > limit) riding.v -= direction * overspeed_braking;
  return true;
}

void burn_in_lava(Mob& mob, double seconds) {
  if (mob.type.lava_damage == 0) return;

  // Adds up time, so the harm does not grow with the number of steps in a second.
  mob.riding.lava_counter += seconds;
  if (mob.riding.lava_counter <= lava_damage_interval) return;

  mob.game.effects.play_sound({"default_punch"},
                              {.attached_object = mob.object(), .hear_distance = lava_hear_distance});
  strike_flesh(mob.object(), mob.object(), mob.type.lava_damage);
  mob.riding.lava_counter = 0;
}

bool can_swim(const MobRiding& riding) {
  return riding.terrain_type == 2 || riding.terrain_type == 3;
}

/// Rises to the surface, and stays there. It does not rise through lava.
void swim(Mob& mob, Motion& motion) {
  const MobTerrain& terrain = mob.mobs.terrain;
  const Vec3 position = mob.position();
  const MobNodeFacts above = terrain.facts(terrain.node_ok(position.raised(probe_distance)));
  const bool is_submerged = above.is_liquid && !above.is_lava;

  // Gravity is off here, and the buoyancy below takes its place.
  motion.vertical_acceleration = 0;
  if (is_submerged && motion.vertical_speed >= max_surfacing_speed) {
    motion.vertical_speed = max_surfacing_speed;
  } else if (is_submerged) {
    // A sinking mob is lifted four times as hard as one that already rises.
    motion.vertical_acceleration = motion.vertical_speed < 0 ? sinking_buoyancy : buoyancy;
  } else if (std::abs(motion.vertical_speed) < floating_speed) {
    // At the surface a slow mob is put at the middle of its node's height, 7.3 becoming 7.5, so it
    // does not bob. A faster one is left to carry on.
    mob.object().obj_place_at(position.with_y(std::floor(position.y) + 0.5));
    motion.vertical_speed = 0;
  }
}

void meet_terrain(Mob& mob, bool can_fly, double seconds, Motion& motion) {
  const MobTerrain& terrain = mob.mobs.terrain;
  const ItemType& below = terrain.node_ok(mob.position().raised(-probe_distance));
  // Compares addresses, so only the registered air type itself counts. Without this, gravity would
  // pull a flier down between key presses.
  if (&below == &terrain.air && can_fly) motion.vertical_acceleration = 0;

  const MobNodeFacts facts = terrain.facts(below);
  if (!facts.is_lava && !facts.is_liquid) return;

  if (facts.is_lava) burn_in_lava(mob, seconds);
  if (can_swim(mob.riding)) {
    swim(mob, motion);
  } else {
    // Cuts only the speed of this step. `riding.v` takes the loss over in the next one, from the
    // real velocity.
    motion.forward_speed *= wading_factor;
  }
}

Vec3 flight_velocity(const PlayerControls& keys, Vec3 view, double speed) {
  if (!keys.forward && !keys.backward) return {0, -flight_lift, 0};
  // The lift makes a level view climb at 2. At speed 10, a `view.y` of -0.2 holds the height.
  return (view * (keys.forward ? speed : -speed)).with_y(view.y * speed + flight_lift);
}

void shoot_along_view(const Mob& mob, std::string_view arrow_name) {
  const PlayerHandle rider = mob.riding.driver;
  const Vec3 view = rider.player_look_vector();
  // `with_y` replaces the height part, so the arrow starts 1.5 plus `view.y` above the mob's
  // position, however steep the view is.
  const Vec3 muzzle = mob.position() + (view * muzzle_distance).with_y(muzzle_height + view.y);
  const ObjectHandle arrow = spawn_arrow(mob, arrow_name, muzzle);
  arrow.obj_set_heading(rider.player_look_yaw() + std::numbers::pi / 2);
  arrow.obj_set_velocity(view * arrow_speed);
}

}  // namespace

void drive(Mob& mob, const DriveStyle& style, double seconds) {
  MobRiding& riding = mob.riding;
  const ObjectHandle object = mob.object();
  const Vec3 velocity = object.obj_velocity();
  // A turn moves the mob only from the next step on.
  const Vec3 forward = direction_from_yaw(rider_heading(mob));

  Motion motion{.vertical_speed = velocity.y};
  // The size comes from the real velocity, so a mob stopped by a wall does not keep its old speed.
  // The sign is carried over, since a length has none.
  riding.v = sign_of(riding.v) * hypotenuse(velocity.x, velocity.z);
  // A refused reverse ends the step before heading, velocity or animation change.
  if (riding.driver && !obey_rider(mob, style.can_fly, motion)) return;

  const bool is_at_rest = riding.v == 0 && velocity.with_y(motion.vertical_speed) == Vec3{};
  set_animation(mob, is_at_rest ? style.stand_anim : style.moving_anim);
  if (is_at_rest) return;

  if (!slow_down(riding)) {
    object.obj_set_velocity({});
    return;
  }

  motion.forward_speed = riding.v;
  meet_terrain(mob, style.can_fly, seconds, motion);
  object.obj_set_velocity((forward * motion.forward_speed).with_y(motion.vertical_speed));
  // The boost sits in `motion`, which is made anew, so the next step starts without it.
  object.obj_set_acceleration({0, motion.vertical_acceleration + motion.boost, 0});
  riding.v2 = motion.forward_speed;
}

void fly(Mob& mob, const FlightStyle& style) {
  // A rider is required here, as the controls are read at once; only `drive` copes without one.
  const PlayerHandle rider = mob.riding.driver;
  const PlayerControls keys = rider.player_controls();
  // Read before the new velocity is set, which would hide that the mount was still.
  const bool was_at_rest = mob.object().obj_velocity() == Vec3{};

  mob.object().obj_set_velocity(flight_velocity(keys, rider.player_look_vector(), style.speed));
  mob.object().obj_set_heading(rider.player_look_yaw() + flight_heading_offset - mob.rotate());
  if (keys.ctl_primary_button && keys.sneak && !style.arrow.empty()) shoot_along_view(mob, style.arrow);
  set_animation(mob, was_at_rest ? style.stand_anim : style.moving_anim);
}

}  // namespace terravox
