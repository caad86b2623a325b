#include "mods/mechanisms/voltics_pistons/piston_kinds.hpp"

#include <array>

#include "builtin/game/interaction/facing.hpp"

namespace terravox {
namespace {

constexpr int turns_per_direction = 4;
constexpr int direction_count = 6;

/// One row per pushing direction (-z, +z, -x, +x, +y, -y), each holding the four turns about it in order.
constexpr std::array<std::array<int, turns_per_direction>, direction_count> facing_rows{{
    {0, 16, 20, 12},
    {2, 14, 22, 18},
    {1, 5, 23, 9},
    {3, 11, 21, 7},
    {4, 13, 10, 19},
    {6, 15, 8, 17},
}};

/// Beyond this many degrees up or down, a piston is placed to push down or up.
constexpr double steep_pitch = 55;

/// For placed facings 0 to 3: the facing that pushes up, and the one that pushes down.
constexpr std::array<std::array<int, 2>, turns_per_direction> vertical_facings{{
    {4, 8},
    {13, 17},
    {10, 6},
    {19, 15},
}};

std::string_view part_name(const PistonSpec& spec, PistonPart part) {
  switch (part) {
    case PistonPart::retracted:
      return spec.offname;
    case PistonPart::extended:
      return spec.onname;
    case PistonPart::pusher:
      return spec.pusher;
  }
  return {};
}

}  // namespace

const PistonSpec* piston_spec_of(std::string_view name, PistonPart part) {
  for (const PistonSpec& spec : piston_specs) {
    if (part_name(spec, part) == name) return &spec;
  }
  return nullptr;
}

std::optional<NodePos> piston_front(Node node) {
  constexpr int facing_count = turns_per_direction * direction_count;
  if (node.param2 >= facing_count) return std::nullopt;
  const std::optional<NodePos> back = direction_from_facing(node.param2);
  if (!back) return std::nullopt;
  return -*back;
}

int rotate_piston_facing(int facing, RotateMode mode) {
  for (std::size_t row = 0; row < facing_rows.size(); ++row) {
    for (std::size_t column = 0; column < turns_per_direction; ++column) {
      if (facing_rows[row][column] != facing) continue;
      if (mode == RotateMode::face) return facing_rows[row][(column + 1) % turns_per_direction];
      if (mode == RotateMode::axis) return facing_rows[(row + 1) % direction_count][0];
      return facing;
    }
  }
  return facing;
}

std::optional<int> piston_facing_for_pitch(int placed_facing, double pitch_degrees) {
  if (placed_facing < 0 || placed_facing >= turns_per_direction) return std::nullopt;
  if (pitch_degrees > steep_pitch) return vertical_facings[placed_facing][0];
  if (pitch_degrees < -steep_pitch) return vertical_facings[placed_facing][1];
  return std::nullopt;
}

}  // namespace terravox
