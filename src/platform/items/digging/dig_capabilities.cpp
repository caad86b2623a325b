#include "platform/items/digging/dig_capabilities.hpp"

#include <algorithm>
#include <cmath>

#include "platform/items/piles/item_pile.hpp"

namespace terravox {
namespace {

/// Anything digs a node of the group "dig_immediate" in these times, and without wear.
constexpr GroupDigging immediate_digging{.dig_times = {std::nullopt, 0.5, 0.0}, .dig_uses = 0};

std::optional<double> time_for_rating(const GroupDigging& digging, int rating) {
  if (rating < 1 || rating > std::ssize(digging.dig_times)) return std::nullopt;
  return digging.dig_times[rating - 1];
}

/// Rounded up, so that a tool never outlasts its uses.
int wear_per_use(double uses) {
  return uses > 0 ? static_cast<int>(std::ceil((max_wear + 1) / uses)) : 0;
}

/// A tool that is N levels above the node digs it N times as fast, and lasts N times as many digs.
DigParameters dig_by_group(const GroupDigging& digging, int rating, int level) {
  const std::optional<double> seconds = time_for_rating(digging, rating);
  if (!seconds || level > digging.dig_max_level) return {};

  const double advantage = std::max(1, digging.dig_max_level - level);
  return {.is_diggable = true,
          .dig_seconds = *seconds / advantage,
          .dig_wear_amount = wear_per_use(digging.dig_uses * advantage)};
}

}  // namespace

DigParameters dig_parameters(const GroupRatings& node_groups, const DigCapabilities& capabilities) {
  if (const auto seconds = time_for_rating(immediate_digging, node_groups.rating("dig_immediate"))) {
    return {.is_diggable = true, .dig_seconds = *seconds};
  }

  const int level = node_groups.rating("level");
  DigParameters fastest;
  for (const auto& [group, digging] : capabilities.cap_group_digging) {
    const DigParameters way = dig_by_group(digging, node_groups.rating(group), level);
    if (way.is_diggable && (!fastest.is_diggable || way.dig_seconds < fastest.dig_seconds)) fastest = way;
  }
  return fastest;
}

}  // namespace terravox
