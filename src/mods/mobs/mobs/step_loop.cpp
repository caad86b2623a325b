/*
 * Drives a mob through one server step. Falling and turning happen on every step, the look around
 * four times a second or less, and behaviour in passes of about a second, or on every step during
 * an attack. Since many of the calls can remove the mob, the code checks after them whether it
 * still exists, and gives up the rest of the step if it does not.
 */
#include "mods/mobs/mobs/step_loop.hpp"

#include "mods/mobs/mobs/appearance/mob_effects.hpp"
#include "mods/mobs/mobs/fighting/targeting.hpp"
#include "mods/mobs/mobs/keeping/breeding.hpp"
#include "mods/mobs/mobs/life_cycle.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/mobs/mobs/moving/following.hpp"
#include "mods/mobs/mobs/moving/jumping.hpp"
#include "mods/mobs/mobs/moving/movement.hpp"
#include "mods/mobs/mobs/moving/terrain/environment_damage.hpp"
#include "mods/mobs/mobs/moving/terrain/node_replacement.hpp"
#include "mods/mobs/mobs/moving/terrain/senses.hpp"
#include "mods/mobs/mobs/states.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr double look_around_interval = 0.25;
constexpr double pass_interval = 1;
constexpr double longest_attack_timer = 100;
constexpr int random_sound_chance = 100;
/// Relative to the feet.
constexpr double standing_in_height = 0.5;
constexpr double standing_on_height = -0.25;

void look_around(Mob& mob, Vec3 position) {
  const MobTerrain& terrain = mob.mobs.terrain;
  // A child's look already holds its half-size box.
  const Vec3 feet = position.raised(mob.look.collisionbox.min.y);
  // With an origin at height 10 and a box from -0.5, the feet are at 9.5, so these read the nodes
  // at 10 and 9.25. Air as the fallback keeps unloaded places from counting as ground that buries
  // the mob.
  mob.standing_in = &terrain.node_ok(feet.raised(standing_in_height), terrain.air);
  mob.standing_on = &terrain.node_ok(feet.raised(standing_on_height), terrain.air);
  if (terrain.facts(*mob.standing_in).buries) mob.object().obj_set_velocity({0, mob.jump_height(), 0});

  mob.at_cliff = is_at_cliff(mob);
  if (mob.at_cliff) set_velocity(mob, 0);
}

/// False when the mob is gone.
bool step_body(Mob& mob, Vec3 position, double seconds) {
  mob.node_timer += seconds;
  if (mob.node_timer > look_around_interval) {
    mob.node_timer = 0;
    look_around(mob, position);
    // Gets the nominal interval, not the slightly longer time that has really passed.
    mob_expire(mob, position, look_around_interval);
    if (!mob.exists()) return false;
  }

  if (falling(mob, position)) return false;
  continue_turn(mob);
  return true;
}

/// In an attack every step is a pass, and the timer measures the time since the last strike instead.
bool advance_to_pass(Mob& mob, double seconds) {
  mob.timer += seconds;
  if (mob.state == MobState::attack) {
    // Falling back to one second keeps the timer bounded, yet still shows that at least a second
    // has gone by since the strike.
    if (mob.timer > longest_attack_timer) mob.timer = pass_interval;
    return true;
  }

  if (mob.timer < pass_interval) return false;
  // The surplus is dropped: with steps of 0.3 a pass comes at 1.2, and counting restarts from 0.
  mob.timer = 0;
  return true;
}

/// What the mob and its place do to each other, once a second in any state. False when that ends the step.
bool meet_environment(Mob& mob, Vec3 position, double seconds) {
  mob.env_damage_timer += seconds;
  // Outside an attack, advance_to_pass() has already spaced the calls a second apart. During one,
  // each step gets here, so this separate timer holds the damage back.
  if (mob.state == MobState::attack && mob.env_damage_timer <= pass_interval) return true;

  mob.env_damage_timer = 0;
  if (do_env_damage(mob)) return false;
  replace(mob, position);
  return mob.exists();
}

void behave(Mob& mob, double seconds) {
  general_attack(mob);
  breed(mob);
  follow_flop(mob);
  // An explosion is reported by the result, any other removal shows in exists(). Either way the
  // calls below would have no mob to move.
  if (do_states(mob, seconds) || !mob.exists()) return;

  do_jump(mob);
  do_runaway_from(mob);
  do_stay_near(mob);
}

}  // namespace

void step_mob(Mob& mob, double seconds) {
  if (mob.state == MobState::die) return;

  const Vec3 position = mob.position();
  if (!step_body(mob, position, seconds)) return;
  // A paused mob still falls, turns and looks around, but its behaviour timers stand still.
  if (mob.pause_timer > 0) {
    mob.pause_timer -= seconds;
    return;
  }
  if (mob.type.do_custom && !mob.type.do_custom(mob, seconds)) return;
  // The custom step has run by now and may have removed the mob even though it returned true.
  if (!advance_to_pass(mob, seconds) || !mob.exists()) return;
  mob.prefetch_for_pass();

  if (mob.game.random.one_in(random_sound_chance)) mob_sound(mob, mob.type.sounds.random);
  if (meet_environment(mob, position, seconds)) behave(mob, seconds);
}

}  // namespace terravox
