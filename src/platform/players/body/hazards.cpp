/*
 * Applies what a player's surroundings do in one step: hard landings, contact with harmful nodes,
 * and the loss or return of breath. The timers in player.hazard_timers carry unfinished intervals
 * from call to call, so the effects follow the seconds passed in and not the number of steps.
 * Landing and contact come first, then the node at eye height decides between drown and breathe,
 * each of which resets the other's timer.
 */
#include "platform/players/body/hazards.hpp"

#include <algorithm>

#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/body/footing.hpp"
#include "platform/players/body/player_health.hpp"
#include "platform/players/online_player.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

/// Reached after a drop of nearly nine nodes. Each node a second beyond it costs a hit point.
constexpr double safe_landing_speed = 13;
constexpr double contact_interval = 1;
constexpr double drowning_interval = 2;
constexpr double breathing_interval = 0.5;
/// Steps do not add up to whole seconds exactly.
constexpr double time_tolerance = 1e-6;
/// Of the feet, the waist and the head.
constexpr double contact_heights[] = {0.1, 0.9, 1.6};

/// True each time that the timer has run for another interval.
bool advance_timer(double& timer, double seconds, double interval) {
  timer += seconds;
  if (timer < interval - time_tolerance) return false;

  // Subtracting keeps the surplus: with an interval of 2, a timer at 1.9 that gains 0.3 fires and
  // stands at 0.2. One call fires at most once.
  timer -= interval;
  return true;
}

const NodeTypeDef* definition_at(const OnlinePlayer& player, Vec3 point) {
  return player.platform.map.read_node(nearest_node(point)).definition();
}

void hurt(OnlinePlayer& player, int damage, HealthChangeKind kind) {
  // Zero or negative damage is dropped here, so callers need not test for it and nobody is healed
  // by it.
  if (damage > 0) apply_health_change(player, -damage, {kind});
}

void suffer_landing(OnlinePlayer& player) {
  const double excess = player.platform.objects.last_contact(player.handle).landing_speed - safe_landing_speed;
  if (excess <= 0 || player.handle.obj_attachment_parent()) return;

  const Footing footing = footing_of(player.platform.map, player.handle);
  // Liquid breaks the fall, and without loaded nodes the ground's hardness is unknown.
  if (footing.around_feet.is_liquid() || !footing.is_loaded()) return;

  // Landing at 18 gives an excess of 5; a rating of 50 makes that 7.5, rounded to 8 points. A
  // rating of -100 cancels the damage.
  const double hardness = 1 + footing.ground.rating("fall_damage_add_percent") / 100.0;
  hurt(player, truncate_to_int(std::round(excess * hardness)), HealthChangeKind::fall);
}

void suffer_contact(OnlinePlayer& player, double seconds) {
  double& respite = player.hazard_timers.contact_respite;
  respite = std::max(respite - seconds, 0.0);
  if (respite > time_tolerance) return;

  const Vec3 feet = player.handle.obj_position();
  int damage = 0;
  for (const double height : contact_heights) {
    if (const NodeTypeDef* node = definition_at(player, feet.raised(height))) {
      // The worst node counts, not the sum: feet in a node of 4 and waist in one of 2 cost 4.
      damage = std::max(damage, node->contact_damage);
    }
  }
  // The pause begins only after harm, so the first touch hurts at once and staying there hurts
  // again a second later.
  if (damage > 0) respite = contact_interval;
  hurt(player, damage, HealthChangeKind::contact);
}

void drown(OnlinePlayer& player, double seconds, int damage) {
  player.hazard_timers.seconds_breathing = 0;
  if (!advance_timer(player.hazard_timers.seconds_submerged, seconds, drowning_interval)) return;

  // With a breath of 3 the air runs out after 6 seconds under water, and the first damage comes at
  // 8.
  if (player.breath > 0) {
    player.handle.player_set_air(player.breath - 1);
  } else {
    hurt(player, damage, HealthChangeKind::drown);
  }
}

void breathe(OnlinePlayer& player, double seconds) {
  player.hazard_timers.seconds_submerged = 0;
  // At full breath the timer stands still, so no time is saved up towards a later point.
  if (player.breath < full_breath &&
      advance_timer(player.hazard_timers.seconds_breathing, seconds, breathing_interval)) {
    player.handle.player_set_air(player.breath + 1);
  }
}

}  // namespace

void face_hazards(OnlinePlayer& player, double seconds) {
  if (player.is_dead()) return;
  // An immortal player takes no harm but still regains breath, even under water.
  if (player.handle.obj_armor_ratings().rating(armor_immortal) > 0) return breathe(player, seconds);

  suffer_landing(player);
  suffer_contact(player, seconds);

  const NodeTypeDef* around_head = definition_at(player, player.handle.player_eye_position());
  if (around_head && around_head->drown_damage > 0) {
    drown(player, seconds, around_head->drown_damage);
  } else {
    breathe(player, seconds);
  }
}

}  // namespace terravox
