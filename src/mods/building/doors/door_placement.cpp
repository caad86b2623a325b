#include "builtin/game/handlers.hpp"
#include "builtin/game/interaction/facing.hpp"
#include "builtin/game/interaction/facing_offsets.hpp"
#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/operations.hpp"
#include "mods/building/doors/door_ownership.hpp"
#include "mods/building/doors/doors.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"

namespace terravox {
namespace {

constexpr int closed_left_hinged = 0;
constexpr int closed_right_hinged = 2;

bool is_replaceable(Node node) {
  return node.definition() && node.definition()->is_replaceable;
}

/// The pointed cell when it can be built into, else the one in front of the pointed face.
std::optional<NodePos> door_cell(const Game& game, const AimTarget& aim) {
  if (is_replaceable(game.map.read_node(aim.aim_node_pos))) return aim.aim_node_pos;
  if (is_replaceable(game.map.read_node(aim.aim_place_pos))) return aim.aim_place_pos;
  return std::nullopt;
}

/// The upper half needs room, though the door never writes that cell.
bool has_room_above(const Game& game, NodePos pos) {
  const std::optional<Node> above = game.map.read_node_if_loaded(pos.above());
  return above && is_replaceable(*above);
}

}  // namespace

/// Placed next to a door or trapdoor on the left, a door hangs on the right, so that the two open apart.
PileResult Doors::place_door(const DoorItem& door, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) const {
  if (!aim.is_node()) return pile;
  if (PileResult answer = let_pointed_node_answer(game_, pile, placer, aim)) return answer;

  const std::optional<NodePos> found = door_cell(game_, aim);
  if (!found || !has_room_above(game_, *found)) return pile;
  const NodePos pos = *found;

  const std::string name = placer ? placer.player_login_name() : std::string();
  if (game_.operations.action_protected(pos, name) || game_.operations.position_protected(pos.above(), name)) {
    return pile;
  }

  const int facing = placer ? facing_from_direction(placer.player_look_vector()) : 0;
  const bool right_hinged = game_.map.read_node(pos + fdir_to_left[facing]).rating("door") == 1;
  const Node old_node = game_.map.read_node(pos);
  game_.map.write_node(pos, door.name + (right_hinged ? "_b" : "_a"), static_cast<std::uint8_t>(facing));
  game_.map.node_metadata_at(pos).meta_put_int(door_state_key, right_hinged ? closed_right_hinged : closed_left_hinged);
  if (door.is_protected) record_owner(game_, translate_, pos, door.title, name);

  if (!game_.operations.creative_for(name)) pile.pile_take();
  if (door.placed_sound) game_.effects.play_sound(*door.placed_sound, {.at_position = pos.center()});

  // The door went in outside the standard placement, so the place handlers are told here; they cannot keep the item.
  game_.handlers.run_node_place_handlers({pos, game_.map.read_node(pos), placer, old_node, aim}, pile);
  return pile;
}

}  // namespace terravox
