/*
 * Works out how a boat moves next from its position, velocity, speed and heading, and changes
 * neither the boat nor the map. float_boat reads the node at the keel and, if that is water, the
 * one above it, then picks the dry, underwater or surface case. The speed is signed along the
 * heading, while the vertical part is handled apart from it and comes back only within the
 * velocity.
 */
#include "mods/mechanisms/boats/boat_motion.hpp"

#include <cmath>

#include "support/geometry/node_pos.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr double base_drag = 0.01;
constexpr double speed_drag = 0.0796;
constexpr double fall_acceleration = -9.8;
/// Slow enough that a boat comes out of the ground without a jump.
constexpr double ground_lift = 1;
constexpr double underwater_lift = 5;
/// A boat that sinks is turned round quickly.
constexpr double sinking_lift = 20;
constexpr double max_rise_speed = 5;
/// Below this vertical speed a boat at the surface settles on it.
constexpr double settling_speed = 1;
/// How far below its centre a boat looks for what it rests in.
constexpr double keel_depth = 0.5;
constexpr double surface_height = 0.5;

Floating over_dry_cell(Node under, Vec3 position, Vec3 velocity, double speed, double heading) {
  // A node without a definition counts as ground, so a boat over one stops and rises instead of
  // falling.
  const bool is_ground = !under.definition() || under.traits().is_solid;
  if (is_ground) speed = 0;
  const Vec3 acceleration{0, is_ground ? ground_lift : fall_acceleration, 0};
  return {speed, boat_velocity(speed, heading, velocity.y), acceleration, position};
}

Floating under_water(Vec3 position, Vec3 velocity, double speed, double heading) {
  double vertical = velocity.y;
  Vec3 acceleration{0, underwater_lift, 0};
  if (vertical >= max_rise_speed) {
    vertical = max_rise_speed;
    acceleration = {};
  } else if (vertical < 0) {
    // At 20 a boat that sinks at 2 nodes a second is stopped in 0.1 seconds, where underwater_lift
    // would take 0.4.
    acceleration = {0, sinking_lift, 0};
  }
  return {speed, boat_velocity(speed, heading, vertical), acceleration, position};
}

Floating at_surface(Vec3 position, Vec3 velocity, double speed, double heading) {
  if (std::abs(velocity.y) >= settling_speed) return {speed, boat_velocity(speed, heading, velocity.y), {}, position};
  // A water node at y 0 holds the keel while the boat's centre is between 0 and 1. The floor is
  // then 0 and the boat goes to 0.5, the top of that node.
  const Vec3 on_surface = position.with_y(std::floor(position.y) + surface_height);
  return {speed, boat_velocity(speed, heading, 0), {}, on_surface};
}

}  // namespace

bool is_water(Node node) {
  return node.rating("water") != 0;
}

Vec3 boat_velocity(double speed, double heading, double vertical) {
  return {-std::sin(heading) * speed, vertical, std::cos(heading) * speed};
}

double horizontal_speed(Vec3 velocity) {
  return std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z);
}

double slowed_by_drag(double speed, double seconds) {
  // At 5 nodes a second the drag is 0.01 + 0.0796 * 25 = 2 nodes a second squared, as much as
  // rowing adds, so the boat gains no more speed.
  const double drag = seconds * sign_of(speed) * (base_drag + speed_drag * speed * speed);
  // Drag may stop a boat but not turn it round: at speed 0.0005 a step of 0.1 seconds takes about
  // 0.001, more than there is, so the result is 0.
  if (std::abs(speed) <= std::abs(drag)) return 0;
  return speed - drag;
}

Floating float_boat(const Map& map, Vec3 position, Vec3 velocity, double speed, double heading) {
  const Vec3 keel = position.raised(-keel_depth);
  const Node under = map.read_node(nearest_node(keel));
  if (!is_water(under)) return over_dry_cell(under, position, velocity, speed, heading);
  if (is_water(map.read_node(nearest_node(keel.raised(1))))) return under_water(position, velocity, speed, heading);
  return at_surface(position, velocity, speed, heading);
}

}  // namespace terravox
