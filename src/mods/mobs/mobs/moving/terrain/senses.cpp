/*
 * Answers what a mob can see and which ground it should shun. Sight and cliffs both rest on
 * sight_line_clear(), and the cliff test passes the node it hits on to is_node_dangerous(), which
 * weighs it against the damage settings of the mob's type.
 */
#include "mods/mobs/mobs/moving/terrain/senses.hpp"

#include "mods/mobs/mobs/mobs.hpp"
#include "mods/mobs/mobs/moving/movement.hpp"
#include "platform/map/map.hpp"
#include "platform/map/search/sight.hpp"

namespace terravox {
namespace {

/// Feet that rest on a floor lie on the border between two cells; rounding must not put them in the lower one.
constexpr double floor_clearance = 1e-6;

bool lets_sight_through(Node node) {
  return node.definition() && !node.traits().is_solid;
}

}  // namespace

bool line_of_sight(const Mob& mob, Vec3 from, Vec3 to, double step_size) {
  if (!position_usable(from) || !position_usable(to)) return false;

  const Map& map = mob.game.map;
  const double distance = vector::distance(from, to);
  const Vec3 direction = vector::direction(from, to);
  // Each round looks from a point further along the line. A solid or unregistered node ends the
  // search, while a plant merely costs another round, so `step_size` must be above 0 for the loop
  // to advance.
  for (double travelled = 0; travelled <= distance; travelled += step_size) {
    const SightLine line = sight_line_clear(map, from + direction * travelled, to);
    if (line) return true;
    if (!lets_sight_through(map.read_node(*line.blocked_at))) return false;
  }
  return true;
}

bool is_node_dangerous(const Mob& mob, const ItemType& node) {
  const MobNodeFacts facts = mob.mobs.terrain.facts(node);
  return (facts.is_water && mob.type.water_damage > 0) || (facts.is_igniter && mob.type.lava_damage > 0) ||
         facts.contact_damage > 0;
}

bool is_at_cliff(const Mob& mob) {
  if (mob.type.fear_height == 0 || !mob.exists()) return false;

  const Vec3 edge = point_ahead(mob).raised(floor_clearance);
  const SightLine drop = sight_line_clear(mob.game.map, edge, edge.raised(-mob.type.fear_height));
  return drop || is_node_dangerous(mob, mob.mobs.terrain.node_ok(drop.blocked_at->center()));
}

}  // namespace terravox
