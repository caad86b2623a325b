/*
 * Translates a node's second byte into directions, through two tables whose order is the meaning
 * of the byte. A facing picks a pair of top and forward directions, a wall mounting picks the
 * direction of the supporting face, and `turn` applies the resulting pair to vectors and boxes.
 */
#include "platform/map/shapes/orientation.hpp"

#include <algorithm>
#include <array>

#include "platform/items/definitions/node_type_def.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr NodePos up{0, 1, 0};
constexpr NodePos down{0, -1, 0};
constexpr NodePos east{1, 0, 0};
constexpr NodePos west{-1, 0, 0};
constexpr NodePos north{0, 0, 1};
constexpr NodePos south{0, 0, -1};

// clang-format off
constexpr std::array<Orientation, facing_count> orientations{{
    {up, north},   {up, east},    {up, south},   {up, west},
    {north, down}, {north, east}, {north, up},   {north, west},
    {south, up},   {south, east}, {south, down}, {south, west},
    {east, north}, {east, down},  {east, south}, {east, up},
    {west, north}, {west, up},    {west, south}, {west, down},
    {down, north}, {down, west},  {down, south}, {down, east},
}};
// clang-format on

constexpr std::array wall_mount_directions{up, down, east, west, north, south};

Param2Mode param2_mode_of(Node node) {
  return node.definition() ? node.definition()->param2_mode : Param2Mode::no_param2;
}

}  // namespace

// 37 is facing 5 with a colour, top to +z and forward to +x; 28 gives nothing.
std::optional<Orientation> Orientation::of_facing(int facing) {
  const int index = floor_mod(facing, facing_modulus);
  if (index >= facing_count) return std::nullopt;
  return orientations[index];
}

Orientation Orientation::of(Node node) {
  if (has_facing(node)) return of_facing(node.param2).value_or(Orientation{});
  if (!is_wall_mounted(node)) return {};

  const NodePos support = mounted_towards(node);
  // The top points away from the support. Forward must be at right angles to it, so on walls it is
  // +y, and on floors and ceilings +z.
  return {-support, support.y == 0 ? NodePos{0, 1, 0} : north};
}

int Orientation::facing() const {
  return static_cast<int>(std::ranges::find(orientations, *this) - orientations.begin());
}

// The cross product gives where +x goes, without mirroring. Unturned it is +x itself; for facing
// 1, with forward to +x, it is -z.
Vec3 Orientation::turn(Vec3 vector) const {
  const Vec3 sideways = vector::cross(up.center(), forward.center());
  return sideways * vector.x + up.center() * vector.y + forward.center() * vector.z;
}

std::optional<NodePos> direction_from_wall_mount(int mount) {
  const int index = floor_mod(mount, wall_mount_modulus);
  if (index >= std::ssize(wall_mount_directions)) return std::nullopt;
  return wall_mount_directions[index];
}

bool has_facing(Node node) {
  const Param2Mode mode = param2_mode_of(node);
  return mode == Param2Mode::turn_facing || mode == Param2Mode::colored_facing;
}

bool is_wall_mounted(Node node) {
  const Param2Mode mode = param2_mode_of(node);
  return mode == Param2Mode::wall_facing || mode == Param2Mode::colored_wall_facing;
}

// Does not look at the node's mode, so ask `is_wall_mounted` first.
NodePos mounted_towards(Node node) {
  return direction_from_wall_mount(node.param2).value_or(up);
}

}  // namespace terravox
