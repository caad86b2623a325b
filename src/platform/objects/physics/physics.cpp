#include "platform/objects/physics/physics.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/map/map.hpp"

namespace terravox {
namespace {

/// A move is made in strides of at most one node. What lies beyond this many is given up, which bounds a step's work.
constexpr int max_strides = 64;
/// A body that has grown, or was put, this far into a node is eased out of it instead of sinking through.
constexpr double max_eased_depth = 0.25;
/// A slower landing does not bounce, so that bouncing comes to an end.
constexpr double min_bounce_speed = 3;
/// How far below the feet the ground is looked for.
constexpr double ground_probe = 0.01;

double longest_component(Vec3 vector) {
  return std::max({std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)});
}

/// A box without thickness would slip through the seam between two nodes.
Box colliding_shape_of(const ObjectRecord& object) {
  constexpr double min_thickness = 100 * contact_tolerance;
  const Box shape = object.properties.ent_collision_box.sorted();
  return shape.joined_with({shape.min, shape.min + min_thickness});
}

Vec3 feet_of(const ObjectRecord& object, Vec3 position) {
  const Box& shape = object.properties.ent_collision_box;
  return position.raised(std::min(shape.min.y, shape.max.y));
}

}  // namespace

/// An object in the middle of its move.
struct Physics::Body {
  const ObjectRecord* object;
  Box shape;
  Vec3 position;
  /// For each axis, the signed distance that an obstacle cut short, or 0.
  Vec3 stopped;

  Box box() const { return shape.moved_by(position); }
  Vec3 feet() const { return feet_of(*object, position); }
  double step_height() const { return std::max(object->properties.ent_step_height, 0.0); }
};

Physics::Physics(const Platform& platform, ObjectTable& objects)
    : map_(platform.map), objects_(objects), obstacles_(platform, objects), resting_moves_(platform, objects) {}

void Physics::move(ObjectRecord& object, double seconds) {
  if (object.velocity == Vec3{} && object.acceleration == Vec3{}) {
    object.contact.landing_speed = 0;
    return;
  }
  object.contact = {};

  const Vec3 displacement = (object.velocity + object.acceleration * (seconds / 2)) * seconds;
  const Vec3 velocity = object.velocity + object.acceleration * seconds;
  if (!velocity.is_finite() || !(object.position + displacement).is_finite()) return;

  if (!object.properties.ent_collides_with_nodes) {
    object.velocity = velocity;
    objects_.move(object, object.position + displacement);
    return;
  }
  if (rests_on_cube(object)) {
    object.contact.is_on_ground = true;
    return;
  }
  // It waits for its surroundings to load.
  const BlockPos home = ObjectTable::block_of(object);
  const MapBlock* home_block = map_.find_block(home, object.home_block);
  if (!home_block) return;

  if (const Objects::Contact* contact = resting_moves_.repeated(object, seconds)) {
    object.contact = *contact;
    objects_.move(object, object.position);
    return;
  }
  obstacles_.begin_move(home, home_block);
  move_among_obstacles(object, seconds, displacement, velocity);
}

void Physics::move_among_obstacles(ObjectRecord& object, double seconds, Vec3 displacement, Vec3 velocity) {
  const Vec3 start = object.position;
  const bool began_at_rest = RestingMoves::begins_at_rest(object);
  const std::uint64_t changes_before = objects_.change_count();

  Body body{&object, colliding_shape_of(object), start};
  travel(body, displacement);

  for (const Axis axis : axes) object.velocity.*axis = body.stopped.*axis == 0 ? velocity.*axis : 0;
  if (body.stopped.y < 0) land(object, body, std::max(-velocity.y, 0.0));
  objects_.move(object, body.position);

  if (began_at_rest && body.position == start && object.velocity == Vec3{}) {
    resting_moves_.remember(object, seconds, obstacles_, changes_before);
  }
}

/// The common case, settled with one read of the map: standing still under gravity, right on top of a whole node.
bool Physics::rests_on_cube(const ObjectRecord& object) const {
  const Vec3& pull = object.acceleration;
  if (object.velocity != Vec3{} || pull.x != 0 || pull.z != 0 || pull.y >= 0) return false;

  const Vec3 feet = feet_of(object, object.position);
  const NodePos ground = nearest_node(feet.raised(-ground_probe));
  if (std::abs(feet.y - (ground.y + 0.5)) > contact_tolerance) return false;

  const NodeTraits& traits = map_.read_node(ground).traits();
  return traits.is_solid && traits.is_full_cube;
}

void Physics::travel(Body& body, Vec3 displacement) {
  const double strides_needed = std::max(std::ceil(longest_component(displacement)), 1.0);
  Vec3 stride = displacement / strides_needed;

  for (int taken = 0; taken < std::min<double>(strides_needed, max_strides) && stride != Vec3{}; ++taken) {
    gather_obstacles(body, stride);
    // Vertically first, so that a body that lands may also climb.
    if (!advance(body, &Vec3::y, stride.y)) body.stopped.y = std::exchange(stride.y, 0);
    if (!advance_or_climb(body, &Vec3::x, stride.x)) body.stopped.x = std::exchange(stride.x, 0);
    if (!advance_or_climb(body, &Vec3::z, stride.z)) body.stopped.z = std::exchange(stride.z, 0);
  }
}

/// Finds all that the body can touch in this stride, after easing it out of the nodes that it has sunk into.
void Physics::gather_obstacles(Body& body, Vec3 stride) {
  Box region = body.box().joined_with(body.box().moved_by(stride)).grown_by(ground_probe);
  if (stride.x != 0 || stride.z != 0) region.max.y += body.step_height();
  obstacles_.gather_nodes(region);

  if (obstacles_.overlap(body.box())) {
    region = region.grown_by(max_eased_depth);
    obstacles_.gather_nodes(region);
    body.position += obstacles_.way_out(body.box(), max_eased_depth);
  }
  if (body.object->is_solid_body()) obstacles_.add_bodies(region, *body.object);
}

/// False when it was stopped. It then lies exactly against the obstacle, since its place is worked out from the face.
bool Physics::advance(Body& body, Axis axis, double distance) const {
  if (distance == 0) return true;

  const auto face = obstacles_.first_face(body.box(), axis, distance);
  if (face) {
    body.position.*axis = *face - (distance > 0 ? body.shape.max : body.shape.min).*axis;
  } else {
    body.position.*axis += distance;
  }
  return !face;
}

/// A body that is stopped tries the same way again from one step higher, and comes down on what is there.
bool Physics::advance_or_climb(Body& body, Axis axis, double distance) const {
  Body climber = body;
  if (advance(body, axis, distance)) return true;
  if (body.step_height() == 0 || !can_climb(body)) return false;

  advance(climber, &Vec3::y, body.step_height());
  const bool has_passed = advance(climber, axis, distance);
  if (std::abs(climber.position.*axis - body.position.*axis) <= contact_tolerance) return false;

  advance(climber, &Vec3::y, body.position.y - climber.position.y);
  body = climber;
  return has_passed;
}

/// From the ground, or out of a liquid; not in the middle of a jump, which would add the step to its height.
bool Physics::can_climb(const Body& body) const {
  if (obstacles_.first_face(body.box(), &Vec3::y, -ground_probe)) return true;
  return map_.read_node(nearest_node(body.feet())).is_liquid();
}

void Physics::land(ObjectRecord& object, const Body& body, double speed) const {
  object.contact = {.is_on_ground = true, .landing_speed = speed};
  if (speed < min_bounce_speed) return;

  const int bounce_percent = map_.read_node(nearest_node(body.feet().raised(-ground_probe))).rating("bouncy");
  if (bounce_percent > 0) object.velocity.y = speed * bounce_percent / 100;
}

}  // namespace terravox
