/*
 * Keeps a mob standing and facing its target, and from time to time launches an entity of its
 * type's `arrow`. `timer` holds the time since the last shot and is reset with each new one.
 */
#include "mods/mobs/mobs/fighting/shoot_attack.hpp"

#include "mods/mobs/mobs/appearance/animation.hpp"
#include "mods/mobs/mobs/appearance/mob_effects.hpp"
#include "mods/mobs/mobs/fighting/projectile.hpp"
#include "mods/mobs/mobs/moving/movement.hpp"
#include "platform/objects/objects.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr int shot_percent = 60;
/// It aims from this much above its own position to this much below its target's.
constexpr double aim_drop = 0.5;

// Once the interval has passed, each step has a 60 percent chance to shoot, so shots come at
// uneven times. A type without an interval never shoots.
bool is_shot_due(const Mob& mob) {
  const std::optional<double> interval = mob.type.shoot_interval;
  return interval && mob.timer > *interval && mob.game.random.percent_chance(shot_percent);
}

void launch_arrow(const Mob& mob, Vec3 aim) {
  const double aim_length = vector::length(aim);
  // An aim of length zero has no direction, and its length would be a divisor below.
  if (aim_length == 0) return;

  const Box& body = mob.look.collisionbox;
  // The arrow starts at the middle of the body: a box from -0.5 to 1.5 puts it 0.5 above the mob's
  // position.
  const ObjectHandle arrow = spawn_arrow(mob, mob.type.arrow, mob.position().raised((body.min.y + body.max.y) / 2));
  const Projectile* projectile = arrow.entity_as<Projectile>();
  const double speed = projectile ? projectile->velocity : Projectile::default_velocity;
  // The offset is added after the length was taken. For an aim 10 long and a speed of 5 everything
  // is halved, so an offset of 2 adds 1 to the upward speed.
  arrow.obj_set_velocity(aim.raised(mob.type.shoot_offset) * (speed / aim_length));
}

}  // namespace

void shoot_attack(Mob& mob, const Engagement& engagement) {
  yaw_to_pos(mob, engagement.target);
  set_velocity(mob, 0);
  if (!is_shot_due(mob)) return;

  mob.timer = 0;
  set_animation(mob, MobAnimation::shoot);
  mob_sound(mob, mob.type.sounds.shoot_attack);
  launch_arrow(mob, engagement.target.raised(-aim_drop) - engagement.position.raised(aim_drop));
}

ObjectHandle spawn_arrow(const Mob& shooter, std::string_view type_name, Vec3 position) {
  const ObjectHandle arrow = shooter.game.objects.spawn_entity(position, type_name);
  if (Projectile* projectile = arrow.entity_as<Projectile>()) {
    projectile->is_armed = true;
    projectile->owner_id = shooter.object().id();
  }
  return arrow;
}

}  // namespace terravox
