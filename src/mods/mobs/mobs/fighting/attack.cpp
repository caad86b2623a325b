/*
 * Runs the attack state of a mob. `attack_anew` sets the target and the state, and each pass of
 * `press_attack` then measures the distance afresh, gives up a lost target, or hands the same
 * `Engagement` to the attack that the mob's type names. A "dogshoot" mob picks between two of
 * these attacks by a clock of its own.
 */
#include "mods/mobs/mobs/fighting/attack.hpp"

#include "mods/mobs/mobs/appearance/mob_effects.hpp"
#include "mods/mobs/mobs/fighting/explode_attack.hpp"
#include "mods/mobs/mobs/fighting/melee_attack.hpp"
#include "mods/mobs/mobs/fighting/shoot_attack.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/mobs/mobs/states.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

// True for 9 of the 11 possible rolls, so now and then an attack starts in silence.
bool cries_out(SeededRandom& random) {
  constexpr int cries = 9;
  constexpr int in_attacks = 11;
  return random.random_int_between(1, in_attacks) <= cries;
}

// The target is lost when it is gone, beyond the view range, or out of health. A player is also
// lost by turning invisible.
bool has_lost_target(const Mob& mob, const Engagement& engagement) {
  if (!mob.attack || engagement.distance > mob.type.view_range || mob.attack.obj_health() <= 0) return true;
  return mob.attack.obj_is_player() && mob.mobs.is_invisible(mob.attack.as_player());
}

// Clears the fuse and its clocks along with the target, so the next attack doesn't begin with a
// fuse half burned, and drops the way found to the old target.
void end_attack(Mob& mob) {
  mob.state = MobState::stand;
  halt(mob);
  mob.attack = {};
  mob.v_start = false;
  mob.timer = 0;
  mob.blinktimer = 0;
  mob.path.way.reset();
}

// Within reach the mob uses melee whatever the phase. Beyond it, a mob without phases (`none`)
// shoots.
void dogshoot_attack(Mob& mob, const Engagement& engagement, double seconds) {
  if (dogswitch(mob, seconds) == DogshootPhase::melee || engagement.distance <= mob.type.reach) {
    melee_attack(mob, engagement, seconds);
  } else {
    // Time spent shooting counts double.
    dogswitch(mob, seconds);
    shoot_attack(mob, engagement);
  }
}

}  // namespace

void do_attack(Mob& mob, ObjectHandle target) {
  if (mob.state != MobState::attack) attack_anew(mob, target);
}

void attack_anew(Mob& mob, ObjectHandle target) {
  if (mob.state == MobState::die) return;

  // Fuse and clocks stay as they are, so a mob that changes target in mid-attack keeps a fuse that
  // is already burning.
  mob.attack = target;
  mob.state = MobState::attack;
  if (cries_out(mob.game.random)) mob_sound(mob, mob.type.sounds.war_cry);
}

bool press_attack(Mob& mob, double seconds) {
  const Vec3 position = mob.position();
  const Vec3 target = mob.attack.obj_position();
  const Engagement engagement{position, target, vector::distance(position, target)};
  if (has_lost_target(mob, engagement)) {
    end_attack(mob);
    return false;
  }

  switch (mob.type.attack_type) {
    case AttackType::explode:
      return explode_attack(mob, engagement, seconds);
    case AttackType::dogfight:
      melee_attack(mob, engagement, seconds);
      break;
    case AttackType::dogshoot:
      dogshoot_attack(mob, engagement, seconds);
      break;
    case AttackType::shoot:
      shoot_attack(mob, engagement);
      break;
    case AttackType::other:
      break;
  }
  return false;
}

DogshootPhase dogswitch(Mob& mob, double seconds) {
  const DogshootPhase phase = mob.dogshoot_switch();
  if (phase == DogshootPhase::none) return phase;

  const bool is_ranged = phase == DogshootPhase::ranged;
  mob.dogshoot_count += seconds;
  // Each phase has its own limit, and the count restarts from zero at the change. As shooting
  // counts double, a ranged limit of 10 is used up in about 5 seconds of shooting.
  if (mob.dogshoot_count > (is_ranged ? mob.type.dogshoot_count_max : *mob.type.dogshoot_count2_max)) {
    mob.dogshoot_count = 0;
    mob.own.dogshoot_switch = is_ranged ? DogshootPhase::melee : DogshootPhase::ranged;
  }
  return mob.dogshoot_switch();
}

MobAnimation chase_animation(const Mob& mob) {
  return mob.type.animations.has(MobAnimation::run) ? MobAnimation::run : MobAnimation::walk;
}

}  // namespace terravox
