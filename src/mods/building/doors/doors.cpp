/*
 * Swaps trapdoors and fence gates between their open and closed nodes, and finds the control for
 * whatever door, trapdoor or gate stands at a position. The constructor runs the content
 * definitions, which fill the name sets and the sound table kept in this object. A toggle by hand
 * reaches swap_open_and_closed(), which needs the sound entry of the node's name. Circuit power
 * goes through get() instead, and so through the control's open() or close().
 */
#include "mods/building/doors/doors.hpp"

#include "builtin/tongulib/tongulib.hpp"
#include "mods/building/doors/door_content.hpp"
#include "mods/protocols/circuit_spec.hpp"
#include "mods/world/default/ownership.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"

namespace terravox {
namespace {

constexpr double toggle_gain = 0.3;
constexpr double toggle_hear_distance = 10;

}  // namespace

int door_state(const NodeMetadata& meta) {
  return meta.meta_read_int(door_state_key);
}

Doors::Doors(Game& game) : game_(game), translate_(game.tongulib.translator_for("doors")) {
  define_doors(*this);
  define_trapdoors(*this);
  define_fence_gates(game, *this);
  define_old_door_names(game);
}

std::optional<DoorControl> Doors::get(NodePos pos) const {
  const std::string& name = game_.map.read_node(pos).name();
  if (registered_doors.contains(name)) return DoorControl(game_, *this, pos, DoorKind::door);
  if (registered_trapdoors.contains(name)) return DoorControl(game_, *this, pos, DoorKind::trapdoor);
  if (registered_fencegates.contains(name)) return DoorControl(game_, *this, pos, DoorKind::fence_gate);
  return std::nullopt;
}

std::optional<bool> Doors::trapdoor_toggle(NodePos pos, std::optional<Node> node, PlayerHandle clicker) const {
  return swap_open_and_closed(pos, node, clicker);
}

std::optional<bool> Doors::fencegate_toggle(NodePos pos, std::optional<Node> node, PlayerHandle clicker) const {
  return swap_open_and_closed(pos, node, clicker);
}

/// The facing and the light stay, as only the name changes.
std::optional<bool> Doors::swap_open_and_closed(NodePos pos, std::optional<Node> node, PlayerHandle clicker) const {
  // The argument of value_or() is evaluated first, so the map is read even when a node is handed
  // in. The handed-in node still decides the name and param2.
  const Node current = node.value_or(game_.map.read_node(pos));
  if (clicker && !can_interact_with_node(game_, clicker, pos)) return false;

  // define_hatch() files sounds under both the open and the closed name. A name without an entry
  // is refused before anything changes.
  const auto sounds = sounds_.find(current.name());
  if (sounds == sounds_.end()) return false;

  const std::string& name = current.name();
  // The name alone holds the state: "doors:gate_wood_open" loses its last five characters to
  // close, and "doors:gate_wood" gains them to open.
  if (name.ends_with(open_suffix)) {
    play_toggle_sound(pos, sounds->second.close_sound);
    game_.map.exchange_node(pos, std::string_view(name).substr(0, name.size() - open_suffix.size()), current.param2);
  } else {
    play_toggle_sound(pos, sounds->second.open_sound);
    game_.map.exchange_node(pos, name + std::string(open_suffix), current.param2);
  }
  return std::nullopt;
}

void Doors::play_toggle_sound(NodePos pos, const std::string& sound) const {
  game_.effects.play_sound(
      SoundSpec{sound},
      {.at_position = pos.center(), .sound_gain = toggle_gain, .hear_distance = toggle_hear_distance});
}

/// Power opens and its loss closes, whoever owns it.
void Doors::give_circuit_role(NodeTypeDef& node) const {
  // The control is looked up when the power changes, not when the handler is made, so a position
  // without a registered node is passed over.
  const auto switch_by_power = [this](bool opens) {
    return [this, opens](Game&, NodePos pos, Node, const CircuitRule&) {
      if (const std::optional<DoorControl> control = get(pos)) opens ? control->open() : control->close();
    };
  };
  node.item.extensions.set(
      CircuitSpec{.effector = Effector{.action_on = switch_by_power(true), .action_off = switch_by_power(false)}});
}

}  // namespace terravox
