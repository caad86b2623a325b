#pragma once

#include <optional>

#include "platform/items/definitions/aim_target.hpp"
#include "platform/map/shapes/orientation.hpp"

namespace terravox {

/// Whether a facing may also point up and down.
enum class FacingDirections { horizontal, all_six };

/// The facing nearest to a direction. A tie goes to the horizontal axes, and between those to z.
int facing_from_direction(Vec3 direction, FacingDirections directions = FacingDirections::horizontal);
/// Colour bits are ignored. Nothing for the facings 24 to 31.
std::optional<NodePos> direction_from_facing(int facing);

/// The inverse of `direction_from_wall_mount`, with ties settled in the same way.
int wall_mount_from_direction(Vec3 direction);

/// In radians: 0 along +z, and -pi/2 along +x.
double yaw_from_direction(Vec3 direction);
Vec3 direction_from_yaw(double yaw);

/// The pointed node, or with `in_front` the cell before its face; or where the pointed object is.
std::optional<Vec3> aim_target_position(const AimTarget& aim, bool in_front = false);

}  // namespace terravox
