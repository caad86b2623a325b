/*
 * Holds one optional refusal test per node name and asks it whether a node in a stack blocks the
 * move.
 */
#include "mods/protocols/move_stoppers.hpp"

#include <utility>

namespace terravox {

void MoveStoppers::register_mvps_stopper(std::string_view node_name, Test get_stopper) {
  mvps_stoppers_.insert_or_assign(std::string(node_name), std::move(get_stopper));
}

bool MoveStoppers::is_mvps_stopper(Node node, NodePos push_direction, std::span<const StackEntry> stack,
                                   std::size_t stack_index) const {
  if (!node.definition()) return true;

  // No entry lets the node move; an entry with an empty test refuses without being called.
  const Test* test = find_entry(mvps_stoppers_, node.name());
  return test && (!*test || (*test)(node, push_direction, stack, stack_index));
}

}  // namespace terravox
