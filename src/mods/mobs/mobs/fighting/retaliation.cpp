#include "mods/mobs/mobs/fighting/retaliation.hpp"

#include "mods/mobs/mobs/fighting/attack.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/mobs/mobs/states.hpp"

namespace terravox {
namespace {

/// A hitter that is no player has the empty name, and so passes for the owner of every wild mob.
bool is_owner(const Mob& mob, ObjectHandle hitter) {
  return hitter.as_player().player_login_name() == mob.owner();
}

bool fights_back(const Mob& mob, ObjectHandle hitter) {
  if (mob.passive() || mob.child || mob.state == MobState::flop || !mob.type.attack_players) return false;
  return hitter != mob.object() && !is_owner(mob, hitter) && !mob.mobs.is_invisible(hitter.as_player());
}

bool comes_to_help(const Mob& bystander, const Mob& victim) {
  const MobType& type = bystander.type;
  return type.group_attack && (&type == &victim.type || type.name == victim.type.group_helper);
}

/// The victim's pack turns on the hitter, and the hitter's loyal mobs on the victim.
void call_for_help(const Mob& victim, ObjectHandle hitter) {
  for (const ObjectHandle object : victim.mobs.nearby(hitter.obj_position(), victim.type.view_range)) {
    Mob* bystander = as_mob(object);
    if (!bystander) continue;

    if (is_owner(*bystander, hitter)) {
      if (bystander->type.owner_loyal) do_attack(*bystander, victim.object());
    } else if (object != hitter && comes_to_help(*bystander, victim)) {
      do_attack(*bystander, hitter);
    }
  }
}

}  // namespace

void answer_hitter(Mob& mob, ObjectHandle hitter) {
  if (mob.type.runaway && mob.order() != MobOrder::stand) flee_from(mob, hitter.obj_position(), runaway_passes);
  if (!fights_back(mob, hitter)) return;

  attack_anew(mob, hitter);
  call_for_help(mob, hitter);
}

}  // namespace terravox
