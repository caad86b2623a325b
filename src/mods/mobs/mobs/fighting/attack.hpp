#pragma once

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// Where attacker and target are at the start of a pass.
struct Engagement {
  Vec3 position;
  Vec3 target;
  double distance = 0;
};

/// Makes the object its target, unless the mob attacks already.
void do_attack(Mob& mob, ObjectHandle target);
/// The same, also in the middle of an attack.
void attack_anew(Mob& mob, ObjectHandle target);

/// One pass of the attack state. True when the mob has exploded and is gone.
bool press_attack(Mob& mob, double seconds);

/// Advances the clock by which a "dogshoot" mob changes between shooting and melee, and gives its phase.
DogshootPhase dogswitch(Mob& mob, double seconds);

/// "run", or "walk" for a model that cannot.
MobAnimation chase_animation(const Mob& mob);

}  // namespace terravox
