/*
 * Keeps a moving stack of nodes from tearing an extended piston and its pusher apart. For each
 * kind it registers one check for the pusher and one for the extended piston, and a check that
 * returns true stops the move. Both compare param2, so that a neighbour with another facing does
 * not pass for the missing half.
 */
#include "mods/mechanisms/voltics_pistons/piston_kinds.hpp"
#include "mods/mechanisms/voltics_pistons/piston_nodes.hpp"
#include "mods/protocols/move_stoppers.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

bool is_extended_piston_of(const StackEntry& entry, const PistonSpec& spec, int param2) {
  return entry.node.is(spec.onname) && entry.node.param2 == param2;
}

/// A pusher moves only beside its own piston in the stack, which the stack search puts just before or after it.
bool pusher_stops(const PistonSpec& spec, Node node, std::span<const StackEntry> stack, std::size_t index) {
  // Either order is possible, since a stack may meet the piston or the pusher first. The index
  // tests keep the look at both neighbours inside the stack.
  const bool after_piston = index > 0 && is_extended_piston_of(stack[index - 1], spec, node.param2);
  const bool before_piston = index + 1 < stack.size() && is_extended_piston_of(stack[index + 1], spec, node.param2);
  return !after_piston && !before_piston;
}

/// An extended piston moves only with its pusher.
bool piston_stops(const Game& game, const PistonSpec& spec, Node node, std::span<const StackEntry> stack,
                  std::size_t index) {
  const std::optional<NodePos> front = piston_front(node);
  if (!front) return true;

  const NodePos pusher_pos = stack[index].pos + *front;
  // The map is compared with positions from the stack, so this must be asked before the nodes are
  // moved.
  if (!game.map.read_node(pusher_pos).is(spec.pusher)) return true;
  // The name is known from the map by now, so position and facing suffice. A piston at (0, 0, 0)
  // with param2 0 needs an entry at (0, 0, -1) that also has param2 0.
  return std::ranges::none_of(
      stack, [&](const StackEntry& entry) { return entry.pos == pusher_pos && entry.node.param2 == node.param2; });
}

}  // namespace

void register_piston_stoppers(Game& game, MoveStoppers& stoppers) {
  for (const PistonSpec& spec : piston_specs) {
    // The check may keep a reference to the row because piston_specs lasts as long as the program.
    stoppers.register_mvps_stopper(spec.pusher,
                                   [&spec](Node node, NodePos, std::span<const StackEntry> stack, std::size_t index) {
                                     return pusher_stops(spec, node, stack, index);
                                   });
    stoppers.register_mvps_stopper(
        spec.onname, [&game, &spec](Node node, NodePos, std::span<const StackEntry> stack, std::size_t index) {
          return piston_stops(game, spec, node, stack, index);
        });
  }
}

}  // namespace terravox
