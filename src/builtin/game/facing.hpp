#pragma once

#include <optional>

#include "platform/items/aim_target.hpp"
#include "platform/items/node_type_def.hpp"

namespace terravox {

enum class FacingDirections { horizontal, all_six };

/// The facing nearest to a direction. A tie goes to the horizontal axes, and between those to z.
int facing_from_direction(Vec3 direction, FacingDirections directions = FacingDirections::horizontal);
/// Colour bits are ignored. Nothing for the facings 24 to 31.
std::optional<NodePos> direction_from_facing(int facing);

/// The direction points from the node to the face that it is mounted on.
int wall_mount_from_direction(Vec3 direction);
/// Colour bits are ignored. Nothing for the mountings 6 and 7.
std::optional<NodePos> direction_from_wall_mount(int mount);

/// In radians: 0 along +z, and -pi/2 along +x.
double yaw_from_direction(Vec3 direction);
Vec3 direction_from_yaw(double yaw);

/// The pointed node, or with `in_front` the cell before its face; or where the pointed object is.
std::optional<Vec3> aim_target_position(const AimTarget& aim, bool in_front = false);

}  // namespace terravox
