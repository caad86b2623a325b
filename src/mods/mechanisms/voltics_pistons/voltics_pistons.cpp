/*
 * Carries out what pistons do when power changes, when they are placed and when they are dug. A
 * change of power normally queues a switch, and piston_switch then reads node and power afresh and
 * calls piston_on or piston_off. The whole state of a piston lies in the map: its name tells
 * whether it is extended, param2 where it points, and its metadata who owns it. The owner's name
 * is what moves and protection are checked against.
 */
#include "mods/mechanisms/voltics_pistons/voltics_pistons.hpp"

#include <algorithm>
#include <limits>
#include <numbers>

#include "builtin/common/scheduler.hpp"
#include "builtin/game/entities/falling.hpp"
#include "builtin/game/operations.hpp"
#include "mods/mechanisms/voltic/circuit_settings.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "mods/mechanisms/voltics_mvps/movable_stacks.hpp"
#include "mods/mechanisms/voltics_pistons/piston_nodes.hpp"
#include "mods/world/default/ownership.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"

namespace terravox {
namespace {

// Names the function in the queue and also marks its pending actions, so extending and retracting
// replace each other.
constexpr char switch_function[] = "piston_switch";
constexpr double sound_gain = 0.3;
constexpr double sound_hear_distance = 20;

/// A node count from its setting, where a number beyond the range of a count reads as the nearest count.
int count_setting(const Settings& settings, std::string_view key, int fallback) {
  // The clamp must come before the cast, since converting a double outside the range of int is
  // undefined. A setting of 1e12 thus gives 2147483647.
  constexpr double lowest = std::numeric_limits<int>::min();
  constexpr double highest = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(setting(settings, key, fallback), lowest, highest));
}

PistonSettings read_settings(const Settings& settings) {
  const PistonSettings defaults;
  return {
      .max_push = count_setting(settings, "piston_max_push", defaults.max_push),
      .max_pull = count_setting(settings, "piston_max_pull", defaults.max_pull),
      .delay = setting(settings, "piston_delay", defaults.delay),
  };
}

void play_piston_sound(Game& game, NodePos pos, std::string_view sound) {
  game.effects.play_sound(
      {std::string(sound)},
      {.at_position = pos.center(), .sound_gain = sound_gain, .hear_distance = sound_hear_distance});
}

}  // namespace

Pistons::Pistons(Game& game, Voltic& circuit, MovableStacks& stacks)
    : game_(game), circuit_(circuit), stacks_(stacks), settings_(read_settings(game.settings)) {
  // Must be registered under the same name that piston_power_changed queues.
  circuit.queue.add_function(switch_function, [this](NodePos pos, std::span<const Value>) { piston_switch(pos); });
  define_piston_nodes(game, *this, circuit);
  register_piston_stoppers(game, stacks.stoppers());
}

// The piston may have been dug, turned or switched during the delay, so nothing from the time of
// the power change is used. If power came and went within the delay, a retracted piston stays as
// it is.
void Pistons::piston_switch(NodePos pos) {
  const std::optional<Node> node = circuit_.map.get_node_force(pos);
  if (!node) return;
  if (!circuit_.propagation.is_powered(pos).empty()) {
    piston_on(pos, *node);
  } else {
    piston_off(pos, *node);
  }
}

void Pistons::piston_power_changed(NodePos pos, Node node, bool extends) {
  // A delay of exactly 0 still goes through the queue.
  if (settings_.delay < 0) {
    extends ? piston_on(pos, node) : piston_off(pos, node);
    return;
  }
  circuit_.queue.add_action(pos, switch_function, {},
                            {.time = settings_.delay, .overwrite_check = Value(switch_function)});
}

void Pistons::piston_on(NodePos pos, Node node) {
  const PistonSpec* spec = piston_spec_of(node.name(), PistonPart::retracted);
  const std::optional<NodePos> front = piston_front(node);
  if (!spec || !front) return;

  const NodePos pusher_pos = pos + *front;
  const Mover mover{owner_at(pos)};
  if (game_.operations.position_protected(pusher_pos, mover.name)) return;
  // The push comes before any write: when it fails, the piston is still retracted and no pusher
  // has been placed over a node.
  const std::optional<StackMove> move = stacks_.mvps_push(pusher_pos, *front, settings_.max_push, mover);
  if (!move) return;

  write_piston(pos, spec->onname, node.param2, mover.name);
  game_.map.write_node(pusher_pos, spec->pusher, node.param2);
  play_piston_sound(game_, pos, "piston_extend");
  stacks_.mvps_process_stack(move->stack);
  stacks_.mvps_move_objects(pusher_pos, *front, move->oldstack);
}

void Pistons::piston_off(NodePos pos, Node node) {
  const PistonSpec* spec = piston_spec_of(node.name(), PistonPart::extended);
  const std::optional<NodePos> front = piston_front(node);
  if (!spec || !front) return;

  // The owner stays through the rewrite, so that one read serves both.
  const Mover mover{owner_at(pos)};
  write_piston(pos, spec->offname, node.param2, mover.name);
  // Passes the node as it was before the rewrite, because the map now holds the retracted name,
  // which piston_remove_pusher would not accept. Only a normal piston lets the surroundings settle
  // here; a sticky one goes on to pull.
  piston_remove_pusher(pos, node, !spec->sticky);
  if (!spec->sticky) return;

  // Two nodes ahead, just beyond the cell that the pusher has left. For a piston at z = 0 that
  // pushes towards -z, the pusher stood at -1 and the pull starts at -2, towards +z.
  const NodePos pull_pos = pos + *front * 2;
  const std::optional<StackMove> move = stacks_.mvps_pull_single(pull_pos, -*front, settings_.max_pull, mover);
  if (move) stacks_.mvps_move_objects(pull_pos, *front, move->oldstack, -1);
}

void Pistons::piston_remove_pusher(NodePos pos, Node piston, bool settles) {
  const PistonSpec* spec = piston_spec_of(piston.name(), PistonPart::extended);
  const std::optional<NodePos> front = piston_front(piston);
  if (!spec || !front) return;

  const NodePos pusher_pos = pos + *front;
  // With no pusher of this kind there, nothing is cleared and no sound is played, so a second call
  // does no harm.
  if (!game_.map.read_node(pusher_pos).is(spec->pusher)) return;
  game_.map.clear_node(pusher_pos);
  play_piston_sound(game_, pos, "piston_retract");
  if (settles) settle_nodes_around(game_, pusher_pos);
}

void Pistons::piston_orientate(NodePos pos, PlayerHandle placer) {
  if (!placer) return;
  // Every move of the piston must be allowed to its placer.
  game_.map.node_metadata_at(pos).meta_put_text(owner_key, placer.player_login_name());

  // The look comes in radians: 1.0 is about 57.3 degrees, beyond the limit of 55, so a piston
  // placed with facing 0 gets facing 4 and pushes up.
  const double pitch_degrees = placer.player_look_pitch() * 180 / std::numbers::pi;
  const Node node = game_.map.read_node(pos);
  const std::optional<int> facing = piston_facing_for_pitch(node.param2, pitch_degrees);
  if (!facing) return;

  // Exchanged rather than written, as the owner noted above has to stay.
  game_.map.exchange_node(pos, node.name(), static_cast<std::uint8_t>(*facing));
  // After the place handlers have seen the piston as it was placed.
  game_.scheduler.run_after(
      0, [&game = game_, &circuit = circuit_, pos] { circuit.services.on_placenode(pos, game.map.read_node(pos)); });
}

void Pistons::write_piston(NodePos pos, std::string_view name, int param2, const std::string& owner) {
  game_.map.write_node(pos, name, static_cast<std::uint8_t>(param2));
  // The write above does not keep the owner, so it is put back; a piston without one gets no
  // entry.
  if (!owner.empty()) game_.map.node_metadata_at(pos).meta_put_text(owner_key, owner);
}

std::string Pistons::owner_at(NodePos pos) const {
  return game_.map.node_metadata_at(pos).meta_read_text(owner_key);
}

}  // namespace terravox
