/*
 * Turns headings into horizontal velocity and spreads turns over steps. Movement uses the heading
 * that the object has at that moment, so a caller turns the mob first and sets its speed
 * afterwards. A gradual turn only stores `target_yaw` and `delay`; the heading itself changes as
 * `continue_turn` is called, once for each step.
 */
#include "mods/mobs/mobs/moving/movement.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "builtin/game/interaction/facing.hpp"
#include "mods/mobs/mobs/appearance/animation.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "platform/map/map.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

using std::numbers::pi;

constexpr int max_viscosity = 7;
constexpr double push_margin = 0.5;
constexpr double look_ahead_margin = 0.5;

/// Nothing is slowed by its own medium.
double slowed_by_liquid(const Mob& mob, double speed) {
  // The cap keeps the divisor at 8 or less. A slowness of 1 halves the speed.
  const int viscosity = std::min(mob.mobs.terrain.facts(*mob.standing_in).liquid_slowness, max_viscosity);
  const bool is_slowed = speed > 0 && viscosity > 0 && !mob.type.is_medium.of(*mob.standing_in);
  return is_slowed ? speed / (viscosity + 1) : speed;
}

/// From 0 to 2 pi, for an offset that is not vertical.
double heading_along(Vec3 offset) {
  // Handled apart, as the slope below would divide by zero.
  if (offset.x == 0) return offset.z > 0 ? 2 * pi : pi;
  // Opposite offsets share one arctangent, so a half turn tells them apart: x of -1 with z of 0
  // gives pi / 2, and x of 1 gives 3 pi / 2.
  return std::atan(offset.z / offset.x) + pi / 2 + (offset.x > 0 ? pi : 0);
}

/// An equal part of the shorter way round.
double heading_towards(double heading, double target, int steps_left) {
  // The last step lands on the target itself, so rounding in the earlier ones leaves no error.
  if (steps_left == 1) return target;

  double remaining = target - heading;
  // From 6 to 0.5 the plain difference is -5.5. A full turn more gives 0.78, the short way across
  // zero; with 4 steps left, this one turns by about 0.2.
  if (std::abs(remaining) > pi) remaining -= std::copysign(2 * pi, remaining);

  const double turned = heading + remaining / steps_left;
  if (turned > 2 * pi) return turned - 2 * pi;
  return turned < 0 ? turned + 2 * pi : turned;
}

}  // namespace

void set_velocity(Mob& mob, double speed) {
  const ObjectHandle object = mob.object();
  Vec3 velocity;
  if (mob.order() != MobOrder::stand) {
    if (speed != 0) velocity = direction_from_yaw(object.obj_heading() + mob.rotate()) * slowed_by_liquid(mob, speed);
    // A mob at speed 0 can still be pushed, but one that is ordered to stand cannot.
    if (mob.type.pushable) velocity += collision(mob);
  }
  object.obj_set_velocity(velocity.with_y(object.obj_velocity().y));
}

double get_velocity(const Mob& mob) {
  const Vec3 velocity = mob.object().obj_velocity();
  return hypotenuse(velocity.x, velocity.z);
}

Vec3 collision(const Mob& mob) {
  const Vec3 position = mob.position();
  const Box& box = mob.look.collisionbox;
  Vec3 push;
  for (const ObjectHandle other : mob.mobs.nearby(position, box.max.x - box.min.x + push_margin)) {
    // Whole offsets are summed, so the mob itself, if the search finds it, adds zero.
    if (other.obj_is_player() || as_mob(other)) push += position - other.obj_position();
  }
  return push.with_y(0);
}

double set_yaw(Mob& mob, double heading, int steps) {
  if (!std::isfinite(heading)) heading = 0;

  if (steps == 0) {
    mob.object().obj_set_heading(heading);
  } else {
    mob.target_yaw = heading;
    mob.delay = steps;
  }
  return heading;
}

double yaw_to_pos(Mob& mob, Vec3 target, int extra_turn) {
  const Vec3 offset = target - mob.position();
  const bool has_bearing = offset.x != 0 || offset.z != 0;
  // `set_velocity` adds `rotate()` back, so it is taken off here. A target straight above or below
  // has no bearing and gives heading 0.
  return set_yaw(mob, has_bearing ? heading_along(offset) + extra_turn - mob.rotate() : 0, extra_turn);
}

void continue_turn(Mob& mob) {
  if (mob.delay <= 0) return;

  const ObjectHandle object = mob.object();
  // `delay` still includes the present step, so the last one passes 1 and ends on the target.
  object.obj_set_heading(heading_towards(object.obj_heading(), mob.target_yaw, mob.delay));
  --mob.delay;
}

Vec3 point_ahead(const Mob& mob) {
  const Box& box = mob.look.collisionbox;
  const Vec3 facing = direction_from_yaw(mob.object().obj_heading());
  return mob.position().raised(box.min.y) + facing * (box.max.x + look_ahead_margin);
}

bool do_stay_near(Mob& mob) {
  // The chance is drawn before the costlier search of the map.
  if (!mob.type.stay_near || !mob.game.random.one_in(mob.type.stay_near->chance) || !mob.exists()) return false;

  const Vec3 extent{mob.type.view_range, 1, mob.type.view_range};
  const NodeArea view{nearest_node(mob.position() - extent), nearest_node(mob.position() + extent)};
  const std::vector<NodePos> liked = mob.game.map.list_nodes_in_box(view, mob.type.stay_near_nodes);
  if (liked.empty()) return false;

  yaw_to_pos(mob, mob.game.random.pick(liked).center());
  set_animation(mob, MobAnimation::walk);
  set_velocity(mob, mob.walk_velocity());
  return true;
}

}  // namespace terravox
