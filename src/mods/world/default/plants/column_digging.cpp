/*
 * Carries the digging of one node on to its neighbour above or below, so that a column comes down
 * piece by piece in the digger's name.
 */
#include "mods/world/default/plants/column_digging.hpp"

#include "builtin/game/operations.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

void dig_if_alike(Game& game, NodePos pos, Node dug, PlayerHandle digger) {
  const Node next = game.map.read_node(pos);
  // Only the type is compared, so a different param2 does not break the chain.
  if (digger && next.type == dug.type) game.operations.dig_node_default(pos, next, digger);
}

}  // namespace

void dig_up(Game& game, NodePos pos, Node dug, PlayerHandle digger) {
  dig_if_alike(game, pos.above(), dug, digger);
}

void dig_down(Game& game, NodePos pos, Node dug, PlayerHandle digger) {
  dig_if_alike(game, pos.below(), dug, digger);
}

}  // namespace terravox
