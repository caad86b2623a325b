/*
 * Turns directions into facings, wall mountings and yaw angles and back, and finds the position
 * that an aim points at. Facings and mountings come from the axis with the largest component, and
 * the strict comparisons are what settle the ties.
 */
#include "builtin/game/interaction/facing.hpp"

#include <cmath>

namespace terravox {
namespace {

bool is_mostly_vertical(Vec3 direction) {
  return std::abs(direction.y) > std::max(std::abs(direction.x), std::abs(direction.z));
}

// A purely vertical direction such as (0, 5, 0) fails both tests and gives +z, so the result is
// always a usable unit step.
NodePos nearest_horizontal(Vec3 direction) {
  if (std::abs(direction.x) > std::abs(direction.z)) return {direction.x < 0 ? -1 : 1, 0, 0};
  return {0, 0, direction.z < 0 ? -1 : 1};
}

}  // namespace

int facing_from_direction(Vec3 direction, FacingDirections directions) {
  const NodePos ahead = nearest_horizontal(direction);
  if (directions == FacingDirections::horizontal || !is_mostly_vertical(direction)) {
    return Orientation{.forward = ahead}.facing();
  }
  // Tipped over from the horizontal facing, so that its top goes ahead when it looks down, and back when it looks up.
  return (direction.y < 0 ? Orientation{ahead, {0, -1, 0}} : Orientation{-ahead, {0, 1, 0}}).facing();
}

std::optional<NodePos> direction_from_facing(int facing) {
  const auto orientation = Orientation::of_facing(facing);
  return orientation ? std::optional(orientation->forward) : std::nullopt;
}

// The results are 0 for up, 1 for down, 2 and 3 for +x and -x, 4 and 5 for +z and -z. For example,
// (0.2, -0.9, 0.3) gives 1.
int wall_mount_from_direction(Vec3 direction) {
  if (is_mostly_vertical(direction)) return direction.y < 0 ? 1 : 0;
  if (std::abs(direction.x) > std::abs(direction.z)) return direction.x < 0 ? 3 : 2;
  return direction.z < 0 ? 5 : 4;
}

double yaw_from_direction(Vec3 direction) {
  return -std::atan2(direction.x, direction.z);
}

Vec3 direction_from_yaw(double yaw) {
  return {-std::sin(yaw), 0, std::cos(yaw)};
}

std::optional<Vec3> aim_target_position(const AimTarget& aim, bool in_front) {
  if (aim.is_node()) return (in_front ? aim.aim_place_pos : aim.aim_node_pos).center();
  if (aim.aim_kind == AimKind::object && aim.aim_object) return aim.aim_object.obj_position();
  return std::nullopt;
}

}  // namespace terravox
