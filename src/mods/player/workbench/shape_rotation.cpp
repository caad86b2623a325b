#include "mods/player/workbench/shape_rotation.hpp"

#include "builtin/game/interaction/protection.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr int turns_per_axis = 4;
constexpr int axis_count = 6;

/// The turn within each axis, for a puncher who looks more or less along z, and along x.
constexpr std::array<int, axis_count> turns_looking_along_z{0, 0, 0, 1, 1, 0};
constexpr std::array<int, axis_count> turns_looking_along_x{3, 0, 0, 3, 3, 3};

bool looks_along_x(PlayerHandle player) {
  const int whole_radians = static_cast<int>(player.player_look_yaw());
  return whole_radians == 1 || whole_radians == 4;
}

}  // namespace

void rotate_punched_shape(Game& game, NodePos pos, Node shape, PlayerHandle puncher, const AimTarget& /*aim*/) {
  const PlayerControls keys = puncher.player_controls();
  if (!(keys.sneak || keys.ctl_special) || is_protected_from(game, pos, puncher)) return;

  const int axis = (shape.param2 / turns_per_axis + 1) % axis_count;
  const int turn = (looks_along_x(puncher) ? turns_looking_along_x : turns_looking_along_z)[axis];
  game.map.exchange_node(pos, shape.with_param2(axis * turns_per_axis + turn));
}

}  // namespace terravox
