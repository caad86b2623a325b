/*
 * Steps a node's second byte to its next turn, by arithmetic for facings and by table for wall
 * mountings, and supplies two ready handlers that only accept or refuse the tool's proposal.
 */
#include "mods/protocols/rotation.hpp"

#include <array>

namespace terravox {

namespace {

constexpr int facings_per_axis = 4;
constexpr int facing_count = 24;
constexpr int facing_bits = 32;
constexpr int wall_mount_count = 6;
constexpr int wall_mount_bits = 8;

// Face mode swaps ceiling and floor and walks the walls +x, -z, -x, +z; axis mode walks all six mountings.
constexpr std::array<int, wall_mount_count> wall_mount_face_turn{1, 0, 5, 4, 2, 3};
// Indexed by the present mounting, with the next one as the value: 0, 3, 4, 2, 5, 1 and back to 0.
constexpr std::array<int, wall_mount_count> wall_mount_axis_turn{3, 0, 5, 4, 2, 1};

}  // namespace

RotateAnswer rotate_any(Game&, NodePos, Node, ObjectHandle, RotateMode, int) {
  return RotateAnswer::apply_proposal;
}

RotateAnswer rotate_simple(Game&, NodePos, Node, ObjectHandle, RotateMode mode, int) {
  return mode == RotateMode::face ? RotateAnswer::apply_proposal : RotateAnswer::refused;
}

// For 37 the kept bits are 32 and the facing is 5: face mode gives 32 + 4 + 2 = 38, axis mode 32 +
// 8 = 40. Facing 23 wraps to 20 or to 0.
int rotate_facing(int param2, RotateMode mode) {
  const int kept_bits = param2 - param2 % facing_bits;
  const int facing = param2 % facing_bits;
  if (facing >= facing_count) return kept_bits;

  const int axis_start = facing - facing % facings_per_axis;
  if (mode == RotateMode::face) return kept_bits + axis_start + (facing + 1) % facings_per_axis;
  return kept_bits + (axis_start + facings_per_axis) % facing_count;
}

int rotate_wall_mount(int param2, RotateMode mode) {
  const int kept_bits = param2 - param2 % wall_mount_bits;
  const int mount = param2 % wall_mount_bits;
  // The tables have six entries, so 6 and 7 must leave before the lookup.
  if (mount >= wall_mount_count) return kept_bits;

  const auto& table = mode == RotateMode::face ? wall_mount_face_turn : wall_mount_axis_turn;
  return kept_bits + table[static_cast<std::size_t>(mount)];
}

}  // namespace terravox
