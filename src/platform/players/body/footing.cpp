#include "platform/players/body/footing.hpp"

#include "platform/map/map.hpp"

namespace terravox {
namespace {

/// Feet rest exactly on the border between two cells, so each is looked for a little way off it.
constexpr double probe_depth = 0.05;
/// Keeps a wall that the body only touches from counting as ground.
constexpr double wall_clearance = 0.01;

Node ground_under(const Map& map, Vec3 feet, const Box& box) {
  const Vec3 sole = feet.raised(-probe_depth);
  const Node middle = map.read_node(nearest_node(sole));
  if (middle.traits().is_solid || middle.is_ignore()) return middle;

  for (const double x : {box.min.x + wall_clearance, box.max.x - wall_clearance}) {
    for (const double z : {box.min.z + wall_clearance, box.max.z - wall_clearance}) {
      const Node corner = map.read_node(nearest_node(sole + Vec3{x, 0, z}));
      if (corner.traits().is_solid && !corner.is_ignore()) return corner;
    }
  }
  return middle;
}

}  // namespace

Footing footing_of(const Map& map, ObjectHandle body) {
  const Vec3 feet = body.obj_position();
  return {
      .around_feet = map.read_node(nearest_node(feet.raised(probe_depth))),
      .ground = ground_under(map, feet, body.obj_properties().ent_collision_box),
  };
}

}  // namespace terravox
