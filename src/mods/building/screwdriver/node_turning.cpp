/*
 * Turns the node that a tool points at and wears the tool for it. Protection is checked first,
 * then a new param2 is proposed, and the node's type is asked whether it may be written. A type
 * with its own handler can refuse, do the turn itself or let the proposal stand. Every answer but
 * a refusal costs wear, except in creative mode.
 */
#include "mods/building/screwdriver/node_turning.hpp"

#include "builtin/game/entities/falling.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/game/operations.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/map.hpp"
#include "platform/map/shapes/orientation.hpp"

namespace terravox {
namespace {

constexpr int max_wear_of_tool = 65535;
/// A wall-mounted node looks this many mountings further for something to hold on to.
constexpr int support_search_steps = 5;

/// A cell without a known node counts as support, since nothing can be said against it.
bool gives_support(const Game& game, NodePos pos, int mounting) {
  const std::optional<NodePos> direction = direction_from_wall_mount(mounting);
  // A mounting without a direction has no neighbour to look at, so it ends the search.
  if (!direction) return true;

  const NodeTypeDef* neighbour = game.map.read_node(pos + *direction).definition();
  return !neighbour || neighbour->is_solid;
}

int turn_wall_mount(const Game& game, NodePos pos, Node node, RotateMode mode) {
  int mounting = rotate_wall_mount(node.param2, mode);
  // A node that needs no hold takes the next mounting, whatever is behind it.
  if (node.rating("attached_node") == 0) return mounting;

  // Stops at the first mounting with support. The turn above and five more make six mountings at
  // most, and the sixth is returned without a test.
  for (int step = 0; step < support_search_steps && !gives_support(game, pos, mounting); ++step) {
    mounting = rotate_wall_mount(mounting, mode);
  }
  return mounting;
}

/// Whether the node's type lets the turn go ahead, and whether the tool is then to write the proposal.
RotateAnswer ask_node(Game& game, NodePos pos, Node node, PlayerHandle user, RotateMode mode, int proposal) {
  // The caller has already turned away nodes without a definition.
  const NodeTypeDef& definition = *node.definition();
  // An entry on the type has the last word: a handler is called, and any other value refuses. Only
  // a type without an entry is judged by check_can_dig.
  if (const Rotation* answer = rotation(definition.item)) {
    if (const auto* handler = std::get_if<RotateHandler>(&answer->on_rotate)) {
      return (*handler)(game, pos, node, user, mode, proposal);
    }
    return RotateAnswer::refused;
  }
  if (definition.check_can_dig && !definition.check_can_dig(game, pos, user)) return RotateAnswer::refused;
  return RotateAnswer::apply_proposal;
}

bool has_rotate_handler(const NodeTypeDef& definition) {
  const Rotation* answer = rotation(definition.item);
  return answer && std::holds_alternative<RotateHandler>(answer->on_rotate);
}

}  // namespace

int wear_per_turn(int uses) {
  // Needs at least 2 uses. With 200 it is 65535 / 199 = 329: after 199 turns the wear is 65471,
  // and the 200th goes past the maximum.
  return max_wear_of_tool / (uses - 1);
}

std::optional<int> proposed_turn(const Game& game, NodePos pos, Node node, RotateMode mode) {
  // An unknown node is treated like one without a param2 and gets no proposal.
  switch (node.definition() ? node.definition()->param2_mode : Param2Mode::no_param2) {
    case Param2Mode::turn_facing:
    case Param2Mode::colored_facing:
      return rotate_facing(node.param2, mode);
    case Param2Mode::wall_facing:
    case Param2Mode::colored_wall_facing:
      return turn_wall_mount(game, pos, node, mode);
    default:
      return std::nullopt;
  }
}

PileResult turn_pointed_node(Game& game, ItemPile& tool, PlayerHandle user, const AimTarget& aim, RotateMode mode,
                             int uses) {
  if (!aim.is_node()) return std::nullopt;

  const NodePos pos = aim.aim_node_pos;
  // Without a user, protection is asked for the empty name.
  const std::string name = user ? user.player_login_name() : std::string();
  if (game.operations.position_protected(pos, name)) {
    game.handlers.report_protection_violation(pos, name);
    return std::nullopt;
  }

  const Node node = game.map.read_node(pos);
  if (!node.definition()) return tool;

  const std::optional<int> own_turn = proposed_turn(game, pos, node, mode);
  // Nothing could turn this node, so the tool is not worn.
  if (!own_turn && !has_rotate_handler(*node.definition())) return tool;

  // A handler on a node that has no turn of its own is given the present param2, and applying that
  // changes nothing.
  const int proposal = own_turn.value_or(node.param2);
  const RotateAnswer answer = ask_node(game, pos, node, user, mode, proposal);
  if (answer == RotateAnswer::refused) return tool;

  // A proposal equal to the present value skips the write, but the wear below still counts.
  if (answer == RotateAnswer::apply_proposal && proposal != node.param2) {
    game.map.exchange_node(pos, node.with_param2(proposal));
    // Follows the write, so that the nodes around are judged by the new orientation.
    settle_nodes_around(game, pos);
  }
  if (!game.operations.creative_for(name)) tool.pile_add_wear(wear_per_turn(uses));
  return tool;
}

}  // namespace terravox
