/*
 * Works out the damage and tool wear of one hit by summing the damage groups, each scaled by the
 * target's armor, and then scaling by how far the punch interval has passed.
 */
#include "platform/objects/punch.hpp"

#include <algorithm>
#include <cmath>

#include "platform/items/piles/item_pile.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr double default_punch_interval = 1.4;
constexpr int default_punch_uses = 200;

/// From 0 right after the last punch to 1 once the interval has passed.
double force_of(const Punch& punch) {
  const double interval = punch.capabilities->cap_punch_interval.value_or(default_punch_interval);
  // Also keeps the division below from meeting zero.
  if (interval <= 0) return 1;
  return std::clamp(punch.seconds_since_last_punch / interval, 0.0, 1.0);
}

}  // namespace

PunchEffect punch_effect(const Punch& punch, const ArmorRatings& armor) {
  if (!punch.capabilities || armor.rating(armor_immortal) > 0) return {};

  double full_damage = 0;
  for (const auto& [group, damage] : punch.capabilities->cap_damage_groups) {
    // A rating is a percentage: damage 8 against 50 adds 4, and a negative rating counts as 0.
    full_damage += damage * std::max(armor.rating(group), 0.0) / 100;
  }

  const double force = force_of(punch);
  const int uses = punch.capabilities->cap_punch_uses.value_or(default_punch_uses);
  // Half the interval turns 5 damage into 2.5, rounded to 3. Wear rounds up, so a weak hit still
  // costs some.
  return {
      .damage = std::max(truncate_to_int(std::round(full_damage * force)), 0),
      .wear = uses > 0 ? truncate_to_int(std::ceil(force * (max_wear + 1) / uses)) : 0,
  };
}

}  // namespace terravox
