#include "mods/mobs/mobs/moving/flight.hpp"

#include <array>
#include <span>

#include "mods/mobs/mobs/mobs.hpp"
#include "platform/map/map.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

/// Three by three, at the mob's height and below it.
constexpr std::size_t neighbourhood_size = 18;

std::optional<NodePos> pick_medium_near(const Mob& mob, NodePos center) {
  std::array<NodePos, neighbourhood_size> found;
  std::size_t count = 0;
  NodeArea::around(center, 1).between_heights(center.y - 1, center.y).for_each([&](NodePos pos) {
    if (mob.type.medium_nodes.matches(mob.game.map.read_node(pos))) found[count++] = pos;
  });
  if (count == 0) return std::nullopt;
  return mob.game.random.pick(std::span(found).first(count));
}

}  // namespace

bool flight_check(const Mob& mob) {
  const ItemType& node = *mob.standing_in;
  if (!node.node) return false;
  // Inside a plant, a stair or the like, a mob is not to be pushed around.
  return mob.type.is_medium.of(node) || !mob.mobs.terrain.facts(node).is_open;
}

bool attempt_flight_correction(Mob& mob, FlightCorrection correction) {
  if (correction != FlightCorrection::forced && flight_check(mob)) return true;

  const Vec3 position = mob.position();
  const std::optional<NodePos> medium = pick_medium_near(mob, nearest_node(position));
  if (medium) mob.object().obj_set_velocity(vector::direction(position, medium->center()));
  return medium.has_value();
}

}  // namespace terravox
