/*
 * Harms a mob according to the node it is in, the air and the light around it. The checks run in a
 * fixed order; one that applies takes health and asks at once whether the mob has died, and the
 * first death ends the row. A mob that survives goes on to the next check, so several harms can
 * add up in one call. The same call also counts down to restoring the mob's name and refreshes its
 * time of day.
 */
#include "mods/mobs/mobs/moving/terrain/environment_damage.hpp"

#include "mods/mobs/mobs/appearance/labels.hpp"
#include "mods/mobs/mobs/appearance/mob_effects.hpp"
#include "mods/mobs/mobs/fighting/death.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "platform/map/map.hpp"
#include "platform/server/clock.hpp"

namespace terravox {
namespace {

constexpr ParticleBurst bubbles{.amount = 5, .texture = "bubble.png", .radius = 1};
constexpr ParticleBurst flames{.amount = 5, .texture = "fire_basic_flame.png", .radius = 1};
constexpr ParticleBurst smoke{.amount = 5, .texture = "item_smoke.png"};
constexpr ParticleBurst gasps{.amount = 3, .texture = "bubble.png", .radius = 1, .gravity = 0.2};
constexpr ParticleBurst sunburn{
    .amount = 3, .texture = "fire_basic_flame.png", .min_size = 4, .max_size = 4, .glow = 5};

// Each of these gives true when the mob has died of it.

bool suffer_node(Mob& mob, Vec3 position, double damage, const ParticleBurst& particles, bool is_hot = false) {
  // Without damage there are no particles and no death check.
  if (damage == 0) return false;

  mob.health -= damage;
  effect(mob.game, position, particles);
  return check_for_death(mob, {.type = HarmKind::environment, .pos = position, .node = mob.standing_in, .hot = is_hot});
}

/// Only the first that applies counts, even when it does this mob no harm.
bool suffer_medium(Mob& mob, Vec3 position, const MobNodeFacts& node) {
  // For water and igniters the mob's type sets the damage; for anything else the node does.
  if (node.is_water) return suffer_node(mob, position, mob.type.water_damage, bubbles);
  if (node.is_igniter) return suffer_node(mob, position, mob.type.lava_damage, flames, /*is_hot=*/true);
  return suffer_node(mob, position, node.contact_damage, smoke);
}

bool suffer_air(Mob& mob, Vec3 position) {
  return mob.standing_in->content_id == CONTENT_ID_AIR && suffer_node(mob, position, mob.type.air_damage, gasps);
}

bool suffer_light(Mob& mob, Vec3 position) {
  if (mob.type.light_damage == 0) return false;

  // Unknown light counts as 0, which harms only a mob whose range includes 0.
  const int light = mob.game.map.node_light_level(nearest_node(position)).value_or(0);
  // Both ends belong to the range: with 14 to 15, a light of 14 harms and 13 does not.
  if (light < mob.type.light_damage_min || light > mob.type.light_damage_max) return false;

  mob.health -= mob.type.light_damage;
  effect(mob.game, position, sunburn);
  if (mob.mobs.settings.show_health) show_health(mob);
  return check_for_death(mob, {HarmKind::light});
}

bool suffocate(Mob& mob, Vec3 position, const MobNodeFacts& node) {
  if (mob.type.suffocation == 0 || !node.suffocates) return false;

  mob.health -= mob.type.suffocation;
  return check_for_death(mob, {.type = HarmKind::suffocation, .pos = position, .node = mob.standing_in});
}

}  // namespace

bool do_env_damage(Mob& mob) {
  // Counts calls, not seconds. From 2, the first call leaves 1, and the second leaves 0 and
  // restores the name.
  if (mob.htimer > 0) --mob.htimer;
  if (mob.htimer < 1) restore_name(mob);
  if (!mob.exists()) return false;

  mob.time_of_day = mob.game.clock.day_fraction();
  // True does not mean death here: the mob is halted unharmed, and none of the checks below run.
  if (mob.standing_in->content_id == CONTENT_ID_UNLOADED) {
    mob.object().obj_set_velocity({});
    return true;
  }

  // Light and particles use the point one node up, while the medium is judged by `standing_in`.
  const Vec3 position = mob.position().raised(1);
  const MobNodeFacts node = mob.mobs.terrain.facts(*mob.standing_in);
  // The last check settles what has changed the health in other ways, such as feeding.
  return suffer_medium(mob, position, node) || suffer_air(mob, position) || suffer_light(mob, position) ||
         suffocate(mob, position, node) || check_for_death(mob, {HarmKind::unknown});
}

}  // namespace terravox
