#include "builtin/game/operations.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "mods/mechanisms/voltics_pistons/voltics_pistons.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

/// Besides the pusher's own, the directions that an axis turn tries.
constexpr int other_direction_count = 5;

std::string user_name(ObjectHandle user) {
  const PlayerHandle player = user.as_player();
  return player ? player.player_login_name() : "";
}

}  // namespace

RotateAnswer Pistons::piston_rotate(NodePos pos, Node node, RotateMode mode) {
  const auto facing = static_cast<std::uint8_t>(rotate_piston_facing(node.param2, mode));
  game_.map.exchange_node(pos, node.name(), facing);
  circuit_.services.execute_autoconnect_hooks_now(pos, game_.map.read_node(pos));
  return RotateAnswer::handled;
}

RotateAnswer Pistons::piston_rotate_on(NodePos pos, Node node, ObjectHandle user, RotateMode mode) {
  const PistonSpec* spec = piston_spec_of(node.name(), PistonPart::extended);
  const std::optional<NodePos> front = piston_front(node);
  const NodePos pusher_pos = pos + front.value_or(NodePos{});
  const Node pusher = game_.map.read_node(pusher_pos);
  if (!spec || !front || !pusher.is(spec->pusher)) return piston_rotate(pos, node, mode);

  if (mode == RotateMode::face) {
    piston_rotate(pusher_pos, pusher, mode);
    return piston_rotate(pos, node, mode);
  }
  if (mode != RotateMode::axis) return RotateAnswer::refused;
  return turn_to_free_direction(pos, node, pusher_pos, user);
}

/// The pusher goes to the first direction, in the order of the table, whose cell is free and open to the user.
RotateAnswer Pistons::turn_to_free_direction(NodePos pos, Node node, NodePos pusher_pos, ObjectHandle user) {
  const PistonSpec& spec = *piston_spec_of(node.name(), PistonPart::extended);
  const std::string name = user_name(user);
  int facing = node.param2;
  for (int attempt = 0; attempt < other_direction_count; ++attempt) {
    facing = rotate_piston_facing(facing, RotateMode::axis);
    const NodePos new_pusher_pos = pos + *piston_front(node.with_param2(facing));
    const Node there = game_.map.read_node(new_pusher_pos);
    if (!there.definition() || !there.traits().is_replaceable) continue;
    if (game_.operations.position_protected(new_pusher_pos, name)) continue;

    const auto turned = static_cast<std::uint8_t>(facing);
    game_.map.clear_node(pusher_pos);
    game_.map.write_node(new_pusher_pos, spec.pusher, turned);
    game_.map.exchange_node(pos, node.name(), turned);
    circuit_.services.execute_autoconnect_hooks_now(pos, game_.map.read_node(pos));
    return RotateAnswer::handled;
  }
  return RotateAnswer::refused;
}

RotateAnswer Pistons::piston_rotate_pusher(NodePos pos, Node node, ObjectHandle user, RotateMode mode) {
  const PistonSpec* spec = piston_spec_of(node.name(), PistonPart::pusher);
  // A pusher faces the way its piston does, and a facing without a direction points nowhere to look for it.
  const std::optional<NodePos> front = piston_front(node);
  if (!front) return RotateAnswer::refused;
  const NodePos piston_pos = pos - *front;
  const Node piston = game_.map.read_node(piston_pos);
  if (!spec || !piston.is(spec->onname)) {
    // A pusher whose piston has gone can be dug in no other way.
    game_.map.clear_node(pos);
    return RotateAnswer::refused;
  }
  return piston_rotate_on(piston_pos, piston, user, mode);
}

}  // namespace terravox
