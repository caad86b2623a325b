/*
 * Takes a punch from the blow to the mob's answer. `on_punch` decides whether the punch counts,
 * works out the damage, wears the weapon, and takes the health; a survivor may then be knocked
 * back and turn on the hitter. The wear comes before the harm, so a punch too weak to hurt still
 * costs the weapon something.
 */
#include "mods/mobs/mobs/fighting/punching.hpp"

#include "builtin/game/operations.hpp"
#include "mods/mobs/mobs/fighting/death.hpp"
#include "mods/mobs/mobs/fighting/retaliation.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/player/toolranks/toolranks.hpp"
#include "platform/items/definitions/item_type_def.hpp"
#include "platform/players/chat.hpp"
#include "platform/server/log.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr double default_punch_interval = 1.4;
/// What a punch counts as that follows the last one at once.
constexpr double instant_punch_seconds = 0.2;
/// A weapon takes this much wear for so many seconds of its punch interval.
constexpr double wear_per_span = 9000;
constexpr double wear_span_seconds = 75;
constexpr double flash_delay = 0.1;
constexpr double flash_seconds = 0.5;
constexpr double knock_back_lift = 2;
constexpr double knock_back_pause = 0.25;

// A creative player is refused, without a message, wherever `action_protected` holds, whether the
// mob is tame or wild. Other players are refused only for a tamed mob on protected ground.
bool refuse_if_protected(const Mob& mob, PlayerHandle hitter) {
  const NodePos pos = nearest_node(mob.position());
  const std::string& name = hitter.player_login_name();
  if (mob.mobs.is_creative(hitter) && mob.game.operations.action_protected(pos, name)) return true;
  if (!mob.tamed || !mob.game.operations.position_protected(pos, name)) return false;

  mob.game.chat.send_chat_to(name, "Mob has been protected!");
  return true;
}

// The protection test comes last, so its chat message isn't sent for a punch that was refused
// anyway. `do_punch` runs before the capabilities are tested, and so may be given a punch without
// any.
bool accept_punch(Mob& mob, const Punch& punch) {
  if (mob.health <= 0) return false;
  if (mob.type.do_punch && !mob.type.do_punch(mob, punch)) return false;
  // The functions that work out damage, wear and knock-back read the capabilities without testing
  // them again, and rely on this.
  if (!punch.capabilities) {
    mob.game.log.warning("[mobs] Mod profiling enabled, damage not enabled");
    return false;
  }
  return !(punch.puncher.obj_is_player() && refuse_if_protected(mob, punch.puncher.as_player()));
}

double punch_interval(const Punch& punch) {
  return punch.capabilities->cap_punch_interval.value_or(default_punch_interval);
}

/// From 0 to 1, which is a full punch.
double punch_force(const Punch& punch) {
  const double seconds = punch.seconds_since_last_punch == 0 ? instant_punch_seconds : punch.seconds_since_last_punch;
  const double interval = punch_interval(punch);
  // With an interval of 1.4, a punch after 0.7 seconds has force 0.5, and one at once counts as
  // 0.2 seconds, about 0.14. An interval of 0 meets the first test, so it is never divided by.
  return seconds >= interval ? 1 : std::clamp(seconds / interval, 0.0, 1.0);
}

double damage_through_armor(const Mob& mob, const Punch& punch) {
  const ArmorRatings& armor = mob.object().obj_armor_ratings();
  const double force = punch_force(punch);
  double damage = 0;
  for (const auto& [group, group_damage] : punch.capabilities->cap_damage_groups) {
    // Ratings are percentages: a group damage of 8 at force 0.5 against a rating of 50 adds 2.
    damage += group_damage * force * armor.rating(group) / 100;
  }
  return damage;
}

/// An entry for the weapon itself wins over one for "all".
std::optional<double> fixed_damage(const Mob& mob, const ItemPile& weapon) {
  std::optional<double> damage;
  for (const Immunity& immunity : mob.type.immune_to) {
    if (weapon.is(immunity.weapon)) return immunity.damage;
    if (immunity.weapon == "all") damage = immunity.damage;
  }
  return damage;
}

void wear_weapon(const Mobs& mobs, PlayerHandle hitter, ItemPile weapon, double interval) {
  // The wear follows the weapon's interval and not the force of the punch: an interval of 0.75
  // gives 0.75 / 75 * 9000 = 90.
  const int wear = floor_to_int(interval / wear_span_seconds * wear_per_span);
  const ItemTypeDef* definition = weapon.pile_definition();
  if (!mobs.toolranks) {
    weapon.pile_add_wear(wear);
  } else if (definition && definition->extensions.find<RankedTool>()) {
    mobs.toolranks->new_afteruse(weapon, hitter, wear);
  }
  // `weapon` is a pile of its own, so the wear takes effect only when it is put back into the
  // hand.
  hitter.player_set_wielded_pile(std::move(weapon));
}

// Red from 0.1 to 0.6 seconds after the punch. Each step sets the whole texture modifier, as the
// blinking of a fuse does, so whichever is set last shows.
void flash_red(const Mob& mob) {
  run_for_mob_after(mob, flash_delay, [](Mob& hurt) {
    hurt.object().obj_set_texture_modifier(hurt.type.texture_mods + "^[colorize:#ff000085");
    run_for_mob_after(hurt, flash_seconds,
                      [](Mob& red) { red.object().obj_set_texture_modifier(red.type.texture_mods); });
  });
}

/// True when that was deadly.
bool hurt(Mob& mob, const Punch& punch, double damage) {
  // Fractions are dropped: 2.9 takes 2 health. `on_punch` calls this only from a damage of 1 up,
  // so the health does fall.
  mob.health -= std::floor(damage);
  const bool is_hot = punch.capabilities->cap_damage_groups.has("fire");
  if (check_for_death(mob, {.type = HarmKind::punch, .puncher = punch.puncher, .hot = is_hot})) return true;

  flash_red(mob);
  return false;
}

void knock_back(Mob& mob, const Punch& punch, double damage) {
  const Ratings<double>& groups = punch.capabilities->cap_damage_groups;
  // A "knockback" group replaces the damage as the strength, and isn't scaled by the force or the
  // armour.
  const double strength = groups.has("knockback") ? groups.rating("knockback") : damage;
  // A flier, or a mob that is already rising, gets no lift, so quick punches can't drive it higher
  // and higher. A punch without a direction gives no sideways push.
  const double lift = mob.type.fly || mob.object().obj_velocity().y > 0 ? 0 : knock_back_lift;
  mob.object().obj_set_velocity((punch.direction.value_or(Vec3{}) * strength).with_y(lift));
  mob.pause_timer = knock_back_pause;
}

}  // namespace

bool on_punch(Mob& mob, const Punch& punch) {
  if (!accept_punch(mob, punch)) return true;

  const PlayerHandle player = punch.puncher.as_player();
  ItemPile weapon = player.player_wielded_pile();
  const double damage = fixed_damage(mob, weapon).value_or(damage_through_armor(mob, punch));
  // Damage of -1 or less heals: -5 adds 5 health. The punch ends there, without wear, flash or
  // answer.
  if (damage <= -1) {
    mob.health -= std::floor(damage);
    return true;
  }

  if (player) wear_weapon(mob.mobs, player, std::move(weapon), punch_interval(punch));
  if (damage >= 1 && hurt(mob, punch, damage)) return true;
  // The mob may be gone although `hurt` reported no death, so this is asked before its object is
  // used again.
  if (!mob.exists()) return true;

  if (mob.type.knock_back && punch_force(punch) == 1) knock_back(mob, punch, damage);
  if (punch.puncher) answer_hitter(mob, punch.puncher);
  return false;
}

}  // namespace terravox
