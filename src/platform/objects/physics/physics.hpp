/*
 * Advances one object through a step of its motion. `move` settles free, resting and remembered
 * cases first, and only then has `travel` gather obstacles and advance stride by stride, with
 * `land` setting the contact after a stopped fall.
 */
#pragma once

#include "platform/objects/physics/obstacles.hpp"
#include "platform/objects/physics/resting_moves.hpp"

namespace terravox {

/// Moves objects by their velocity and acceleration, and stops those that collide. It runs no handler.
class Physics {
 public:
  Physics(const Platform& platform, ObjectTable& objects);

  void move(ObjectRecord& object, double seconds);
  const RestingMoves& resting_moves() const { return resting_moves_; }

 private:
  struct Body;

  bool rests_on_cube(const ObjectRecord& object) const;
  void move_among_obstacles(ObjectRecord& object, double seconds, Vec3 displacement, Vec3 velocity);
  void travel(Body& body, Vec3 displacement);
  void gather_obstacles(Body& body, Vec3 stride);
  bool advance(Body& body, Axis axis, double distance) const;
  bool advance_or_climb(Body& body, Axis axis, double distance) const;
  bool can_climb(const Body& body) const;
  void land(ObjectRecord& object, const Body& body, double speed) const;

  const Map& map_;
  ObjectTable& objects_;
  // Refilled for every stride and shared by all moves, so one move must end before the next
  // begins.
  Obstacles obstacles_;
  RestingMoves resting_moves_;
};

}  // namespace terravox
