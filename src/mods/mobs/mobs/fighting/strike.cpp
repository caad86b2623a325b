/*
 * Both paths end in an ordinary punch whose elapsed time equals its punch interval, so no share is
 * lost to a hasty blow. Without a type handler, a blast makes the mob its own puncher.
 */
#include "mods/mobs/mobs/fighting/strike.hpp"

namespace terravox {

void strike_flesh(ObjectHandle target, ObjectHandle puncher, double damage, std::optional<Vec3> direction) {
  constexpr double interval = 1;
  const DigCapabilities capabilities{.cap_punch_interval = interval, .cap_damage_groups = {{"fleshy", damage}}};
  target.obj_strike({
      .puncher = puncher,
      .seconds_since_last_punch = interval,
      .capabilities = &capabilities,
      .direction = direction,
  });
}

BlastOutcome on_blast(Mob& mob, double damage) {
  if (mob.type.on_blast) return mob.type.on_blast(mob, damage);

  strike_flesh(mob.object(), mob.object(), damage);
  return {};
}

}  // namespace terravox
