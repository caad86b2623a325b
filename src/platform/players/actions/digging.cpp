/*
 * Splits a dig into two requests: begin_dig punches the node and records its position, type, start
 * time and required seconds in player.dig, and complete_dig measures the elapsed game time against
 * that record. The world may change in between, so completion reads the node afresh and repeats
 * the aim and tool checks before the node's dig handler runs. Whether the dig worked is judged by
 * the node's type on the map afterwards, not by an answer from the handler.
 */
#include "platform/players/actions/digging.hpp"

#include "platform/game_hooks.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/map.hpp"
#include "platform/players/actions/punching.hpp"
#include "platform/players/actions/request_checks.hpp"
#include "platform/players/actions/tool_choice.hpp"
#include "platform/players/online_player.hpp"
#include "platform/server/clock.hpp"

namespace terravox {
namespace {

/// Steps do not add up to a dig's time exactly.
constexpr double time_tolerance = 1e-3;

// check_aim also demands a place position at one of the node's faces. A dig has none of its own,
// so the cell above stands in.
AimTarget aim_from_above(NodePos pos) {
  return AimTarget::at_node(pos, pos.above());
}

Outcome undiggable() {
  return Outcome::refused("you cannot dig that with this");
}

void play_at(Platform& platform, const SharedValue<SoundSpec>& sound, NodePos pos) {
  if (sound) platform.effects.play_sound(*sound, {.at_position = pos.center()});
}

/// Another tool will do if it is fast enough, since picking something up may fill an empty hand at any moment.
Outcome check_dig_still_holds(const OnlinePlayer& player, const Dig& dig, Node node, double elapsed) {
  if (node.type != dig.node_type) return Outcome::refused("the node has changed");
  if (Outcome aim = check_aim(player, aim_from_above(dig.pos)); !aim) return aim;

  const DigParameters parameters = player_dig_parameters(player.platform, player.handle, node);
  if (!parameters.is_diggable) return undiggable();
  // A dig begun with a tool that needs 1 second and finished after 1.2 is refused if the tool now
  // held needs 3, and passes if it needs 0.5.
  return elapsed < parameters.dig_seconds ? Outcome::refused("the tool has changed") : Outcome::done();
}

Outcome dig_node(OnlinePlayer& player, NodePos pos, Node node) {
  Platform& platform = player.platform;
  const NodeTypeDef* definition = node.definition();
  if (!definition) {
    platform.hooks.dig_unregistered_node(pos, player.handle);
  } else if (definition->handle_dig) {
    platform.mods.set_running_mod(definition->item.origin_mod);
    definition->handle_dig(platform.game, pos, node, player.handle);
  }
  // A handler can decline by leaving the node alone, and a defined node without a dig handler ends
  // here too.
  if (platform.map.read_node(pos).type == node.type) return Outcome::refused("the node does not give way");

  if (definition) play_at(platform, definition->node_sound_set.dug_sound, pos);
  return Outcome::done();
}

}  // namespace

DigStart begin_dig(OnlinePlayer& player, NodePos pos) {
  Platform& platform = player.platform;
  // Dropped first, so that a refused punch leaves no earlier dig to complete.
  player.dig.reset();
  if (Outcome punch = punch_target(player, aim_from_above(pos)); !punch) return {punch};

  // Read after the punch, whose handler may have replaced the node.
  const Node node = platform.map.read_node(pos);
  const DigParameters parameters = player_dig_parameters(platform, player.handle, node);
  if (!parameters.is_diggable) return {undiggable()};

  player.dig = Dig{pos, node.type, platform.clock.game_seconds(), parameters.dig_seconds};
  if (node.definition()) play_at(platform, node.definition()->node_sound_set.digging_sound, pos);
  return {Outcome::done(), parameters.dig_seconds};
}

Outcome complete_dig(OnlinePlayer& player) {
  if (!player.dig) return Outcome::refused("you are not digging");

  Platform& platform = player.platform;
  const Dig dig = *player.dig;
  const double elapsed = platform.clock.game_seconds() - dig.started_at + time_tolerance;
  // An early request keeps player.dig, so the same dig can still be completed later.
  if (elapsed < dig.seconds) {
    platform.hooks.on_cheat(player.handle, "dig_finished_early");
    return Outcome::refused("the dig takes longer");
  }

  // From here the dig is spent, even if a check below refuses it; the copy in dig serves the rest.
  player.dig.reset();
  const Node node = platform.map.read_node(dig.pos);
  if (Outcome holds = check_dig_still_holds(player, dig, node, elapsed); !holds) return holds;
  return dig_node(player, dig.pos, node);
}

}  // namespace terravox
