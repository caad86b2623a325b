#pragma once

#include "platform/map/map.hpp"
#include "support/geometry/vec3.hpp"

namespace terravox {

/// Whether a node is any kind of water, which a boat floats on and is put on.
bool is_water(Node node);

/// The velocity of a boat that goes `speed` along its heading, with the given vertical part.
Vec3 boat_velocity(double speed, double heading, double vertical);

/// The speed over the ground, whatever the direction.
double horizontal_speed(Vec3 velocity);

/// Water drags a boat down to 5 nodes a second at full rowing, and brings a drifting one to a stop.
double slowed_by_drag(double speed, double seconds);

/// How a boat is to move in its next step.
struct Floating {
  /// The speed along the heading, which ground under the boat stops.
  double speed;
  Vec3 velocity;
  Vec3 acceleration;
  /// Where it is to be put: its own position, or on the surface of the water.
  Vec3 position;
};

/// Sinks a boat through air, lifts it out of solid ground and up through water, and holds it on the surface.
Floating float_boat(const Map& map, Vec3 position, Vec3 velocity, double speed, double heading);

}  // namespace terravox
