/*
 * Places a node that also reaches into a neighbouring cell. The pointed node is asked first; then
 * the placer's facing picks the reached cell, and both cells are tested for protection and room.
 * Only after that are the map written, the sound played and an item used up.
 */
#include "builtin/game/interaction/reaching_placement.hpp"

#include "builtin/game/accounts/accounts.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/game/interaction/facing.hpp"
#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/interaction/using_up.hpp"
#include "builtin/game/operations.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"

namespace terravox {
namespace {

/// The way the placer looks, as one of the four horizontal facings.
int placing_facing(PlayerHandle placer, std::size_t facing_count) {
  if (!placer) return 0;
  // The remainder keeps the facing within the entries of `reach`, which it indexes.
  return facing_from_direction(placer.player_look_vector()) % static_cast<int>(facing_count);
}

// `ignore` is itself registered as replaceable, so the flag alone would let a node go there.
bool is_free(const Map& map, NodePos pos) {
  const Node node = map.read_node(pos);
  return node.definition() && !node.is_ignore() && node.traits().is_replaceable;
}

/// Tells the placer of the first protected cell, when the node reports it.
bool is_protected(Game& game, PlayerHandle placer, const ReachingNode& reaching, NodePos own, NodePos reached) {
  const std::string& name = placer.player_login_name();
  // The silent way asks about both cells and leaves the bypass privilege out of it.
  if (!reaching.reports_protection) {
    return game.operations.position_protected(own, name) || game.operations.position_protected(reached, name);
  }
  // Tested before the loop, so that a placer with the privilege causes no violation report.
  if (game.accounts.player_has_privileges(name, "protection_bypass")) return false;

  // The own cell comes first, and the return after a report means one report at most per click.
  for (const NodePos cell : {own, reached}) {
    if (!game.operations.position_protected(cell, name)) continue;
    game.handlers.report_protection_violation(cell, name);
    return true;
  }
  return false;
}

}  // namespace

PileResult place_reaching_node(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim,
                               const ReachingNode& reaching) {
  if (!aim.is_node()) return pile;
  if (auto answer = let_pointed_node_answer(game, pile, placer, aim)) return answer;

  const bool replaces_pointed = game.map.read_node(aim.aim_node_pos).traits().is_replaceable;
  const NodePos own = replaces_pointed ? aim.aim_node_pos : aim.aim_place_pos;
  const int facing = placing_facing(placer, reaching.reach.size());
  const NodePos reached = own + reaching.reach[static_cast<std::size_t>(facing)];

  // Protection goes before room, so a protected cell is reported even when it is also occupied.
  if (is_protected(game, placer, reaching, own, reached)) return pile;
  if (!is_free(game.map, reached) || !is_free(game.map, own)) return pile;

  game.map.clear_node(reached);
  // The facing that chose the reached cell is stored as param2, so the reached cell can be worked
  // out again from the node.
  game.map.write_node(own, reaching.node, static_cast<std::uint8_t>(facing));
  game.effects.play_sound({reaching.place_sound}, {.at_position = own.center()});
  use_up_one(game, placer, pile);
  return pile;
}

}  // namespace terravox
