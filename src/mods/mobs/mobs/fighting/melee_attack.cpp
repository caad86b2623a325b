/*
 * Carries out one step of a hand-to-hand attack: the mob closes in while its target is out of
 * reach, and otherwise stands and strikes whenever `timer` has passed a second. On a way found
 * earlier it heads for the next waypoint instead of the target. `timer` is only read and reset
 * here, not advanced.
 */
#include "mods/mobs/mobs/fighting/melee_attack.hpp"

#include "mods/mobs/mobs/appearance/animation.hpp"
#include "mods/mobs/mobs/appearance/mob_effects.hpp"
#include "mods/mobs/mobs/fighting/strike.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/mobs/mobs/moving/flight.hpp"
#include "mods/mobs/mobs/moving/movement.hpp"
#include "mods/mobs/mobs/moving/pathfinding.hpp"
#include "mods/mobs/mobs/moving/terrain/senses.hpp"
#include "mods/mobs/mobs/states.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr double strike_interval = 1;
constexpr double strike_height = 0.5;
constexpr double unreachable_height = 4;
constexpr double stranded_climb_speed = 0.01;

bool is_target_too_high(const Engagement& engagement) {
  return engagement.target.y - engagement.position.y >= unreachable_height;
}

/// A flier makes for the height of its target's head.
void match_height(Mob& mob, const Engagement& engagement) {
  // Heights are compared in whole nodes, so small differences cause no bobbing. For a target at
  // 10.6, a flier at 9.2 rises (11 against 9), and one at 11.8 stays level (11 against 11).
  const int direction = sign_of(std::floor(engagement.target.y + 1) - std::floor(engagement.position.y));
  if (direction == 0) return;

  // Where `flight_check` fails, the mob barely creeps up or down.
  const double speed = flight_check(mob) ? mob.walk_velocity() : stranded_climb_speed;
  mob.object().obj_set_velocity(mob.object().obj_velocity().with_y(direction * speed));
}

bool is_walking_a_way(const Mob& mob) {
  return mob.path.following && mob.path.way && mob.type.attack_type != AttackType::dogshoot;
}

void close_in(Mob& mob, const Engagement& engagement, double seconds) {
  if (mob.type.pathfinding != Pathfinding::off && mob.mobs.settings.enable_pathfinding) {
    smart_mobs(mob, engagement, seconds);
  }

  if (mob.at_cliff) {
    halt(mob);
  } else {
    set_velocity(mob, mob.type.run_velocity);
    set_animation(mob, chase_animation(mob));
  }
}

void strike(Mob& mob, const Engagement& engagement) {
  // The clock restarts before the tests below, so a strike that is blocked or out of height also
  // costs a full interval.
  mob.timer = 0;
  set_animation(mob, MobAnimation::punch);
  if (is_target_too_high(engagement)) return;
  if (!line_of_sight(mob, engagement.target.raised(strike_height), engagement.position.raised(strike_height))) return;

  mob_sound(mob, mob.type.sounds.attack);
  // A target that rides is struck through its mount, and the mount remains the target from then
  // on.
  if (const ObjectHandle mount = mob.attack.obj_attachment_parent()) mob.attack = mount;
  strike_flesh(mob.attack, mob.object(), mob.type.damage);
}

void stand_and_fight(Mob& mob, const Engagement& engagement) {
  mob.path.stuck_timer = 0;
  mob.path.following = false;
  set_velocity(mob, 0);

  if (mob.timer <= strike_interval) return;
  // A custom attack that returns true is followed by the usual strike. One that returns false
  // replaces it, and `timer` isn't reset here, so unless the handler does so it is called again on
  // the next step.
  if (!mob.type.custom_attack || mob.type.custom_attack(mob, engagement.target)) strike(mob, engagement);
}

}  // namespace

void melee_attack(Mob& mob, Engagement engagement, double seconds) {
  const bool is_out_of_reach = engagement.distance > mob.type.reach;
  if (mob.type.fly && is_out_of_reach) match_height(mob, engagement);

  if (is_walking_a_way(mob)) {
    const std::optional<Vec3> waypoint = next_waypoint(mob, engagement);
    if (!waypoint) return;
    // From here on `target` is the waypoint while `distance` still belongs to the real target, so
    // the yaw and the height test go by the waypoint, but the reach doesn't.
    engagement.target = *waypoint;
  }

  yaw_to_pos(mob, engagement.target);
  if (is_out_of_reach && !is_target_too_high(engagement)) {
    close_in(mob, engagement, seconds);
  } else {
    stand_and_fight(mob, engagement);
  }
}

}  // namespace terravox
