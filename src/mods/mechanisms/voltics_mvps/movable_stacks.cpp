/*
 * Finds, checks and shifts the group of nodes that a push or pull moves. The search collects the
 * stack without touching the map; stoppers and protection are then asked, and a refusal at either
 * stage returns before anything changes. The move itself takes up metadata and timers, clears the
 * old cells, tells the circuit of the digging and writes the nodes at their new places. The move
 * callbacks run last, over a list of old and new positions, and the first of them tells the
 * circuit of the placing and lets loose nodes settle.
 */
#include "mods/mechanisms/voltics_mvps/movable_stacks.hpp"

#include <algorithm>
#include <deque>
#include <utility>

#include "builtin/common/scheduler.hpp"
#include "builtin/game/entities/falling.hpp"
#include "builtin/game/operations.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

/// Registered when the stacks load. The steel door names are those of older worlds, which now read as current
/// doors; current steel doors move.
constexpr std::string_view builtin_stoppers[] = {
    "ignore",        "doors:door_steel_b_1", "doors:door_steel_t_1", "doors:door_steel_b_2", "doors:door_steel_t_2",
    "default:chest", "default:chest_left",   "default:chest_right",  "default:furnace",
};

/// The face neighbours in the order in which their sticky lists are asked.
constexpr NodePos sticky_neighbour_offsets[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};

/// A cell that is not loaded is no free space: it joins the stack, and stops it.
bool is_free_space(Node node) {
  return node.definition() && node.traits().is_replaceable && !node.is_ignore();
}

const MoveListener* listener_of(Node node) {
  return node.definition() ? node.definition()->item.extensions.find<MoveListener>() : nullptr;
}

const StickyNode* sticky_of(Node node) {
  return node.definition() ? node.definition()->item.extensions.find<StickyNode>() : nullptr;
}

std::vector<NodePos> sticky_positions(Game& game, NodePos pos, Node node) {
  const StickyNode* sticky = sticky_of(node);
  if (!sticky || !sticky->mvps_sticky) return {};
  return sticky->mvps_sticky(game, pos, node);
}

bool holds_position(std::span<const StackEntry> stack, NodePos pos) {
  return std::ranges::any_of(stack, [pos](const StackEntry& entry) { return entry.pos == pos; });
}

}  // namespace

MovableStacks::MovableStacks(Game& game, Voltic& circuit, MoveStoppers& stoppers)
    : game_(game), circuit_(circuit), stoppers_(stoppers) {
  for (const std::string_view name : builtin_stoppers) stoppers_.register_mvps_stopper(name);
  // Registered before anyone else can register, so later callbacks find the moved nodes already
  // announced to the circuit.
  register_on_mvps_move([this](std::span<const MovedNode> moved) { settle_moved(moved); });
}

void MovableStacks::register_mvps_unmov(std::string_view object_name) {
  mvps_unmov_.emplace(object_name);
}

bool MovableStacks::is_mvps_unmov(std::string_view object_name) const {
  return mvps_unmov_.contains(object_name);
}

void MovableStacks::register_on_mvps_move(MoveCallback callback) {
  // Calling an empty std::function would throw in the middle of a finished move.
  if (callback) on_mvps_move_.push_back(std::move(callback));
}

// Searches breadth-first from the first cell. Free cells are dropped and lead no further, which is
// what ends a line; an occupied cell joins the stack and brings in the cells connected to it.
std::optional<std::vector<StackEntry>> MovableStacks::mvps_get_stack(NodePos pos, NodePos dir, int maximum,
                                                                     bool all_pull_sticky) const {
  std::deque<NodePos> frontier{pos};
  std::vector<StackEntry> nodes;
  while (!frontier.empty()) {
    const NodePos current = frontier.front();
    const Node node = game_.map.read_node(current);
    if (!is_free_space(node)) {
      nodes.push_back({.node = node, .pos = current});
      // An exact fit passes: with a maximum of 2, two nodes may move, and the third ends the
      // search.
      if (std::ssize(nodes) > maximum) return std::nullopt;

      for (const NodePos connected : connected_positions(current, node, dir, all_pull_sticky)) {
        // Keeps a node that is reached from two sides from entering the stack twice, and two nodes
        // stuck to each other from being searched without end.
        if (holds_position(nodes, connected) || std::ranges::find(frontier, connected) != frontier.end()) continue;
        frontier.push_back(connected);
      }
    }
    frontier.pop_front();
  }
  return nodes;
}

std::vector<NodePos> MovableStacks::connected_positions(NodePos pos, Node node, NodePos dir,
                                                        bool all_pull_sticky) const {
  std::vector<NodePos> connected = sticky_positions(game_, pos, node);
  connected.push_back(pos + dir);
  for (const NodePos offset : sticky_neighbour_offsets) {
    const NodePos neighbour = pos + offset;
    const Node neighbour_node = game_.map.read_node(neighbour);
    if (!sticky_of(neighbour_node)) continue;
    const std::vector<NodePos> dragged = sticky_positions(game_, neighbour, neighbour_node);
    // Sticking works from either side: a neighbour whose own list names this cell comes along even
    // when the node here is not sticky.
    if (std::ranges::find(dragged, pos) != dragged.end()) connected.push_back(neighbour);
  }
  // Pulling towards +x from x = 5, with plain nodes at 3, 4 and 5 and 6 free, takes all three;
  // without this cell just the one at 5 would move.
  if (all_pull_sticky) connected.push_back(pos - dir);
  return connected;
}

std::optional<StackMove> MovableStacks::mvps_push_or_pull(NodePos pos, NodePos movedir, int maximum,
                                                          bool all_pull_sticky, const Mover& mover) {
  std::optional<std::vector<StackEntry>> stack = mvps_get_stack(pos, movedir, maximum, all_pull_sticky);
  // An empty stack passes this check, so the callbacks still run, with an empty list.
  if (!stack || is_held(*stack, movedir, mover)) return std::nullopt;

  move_nodes(*stack, movedir);

  // Members are initialised in order: the copy for the new positions is made before the original
  // is moved into oldstack.
  StackMove move{.stack = *stack, .oldstack = std::move(*stack)};
  std::vector<MovedNode> moved;
  moved.reserve(move.stack.size());
  for (StackEntry& entry : move.stack) {
    const NodePos old_pos = entry.pos;
    entry.pos = old_pos + movedir;
    moved.push_back({old_pos, entry.pos, entry.node, entry.meta, entry.node_timer});
  }
  // By index: a callback may register another.
  for (std::size_t index = 0; index < on_mvps_move_.size(); ++index) {
    // Called through a copy, because a registration may make the vector grow and so destroy the
    // function that is running.
    const MoveCallback callback = on_mvps_move_[index];
    callback(moved);
  }
  return move;
}

bool MovableStacks::is_held(std::span<const StackEntry> stack, NodePos movedir, const Mover& mover) const {
  for (std::size_t index = 0; index < stack.size(); ++index) {
    if (stoppers_.is_mvps_stopper(stack[index].node, movedir, stack, index)) return true;
  }
  // Checks the cells that lose a node and those that gain one: a stack at x = 1 to 3 pushed
  // towards +x needs 1 to 4 open.
  return std::ranges::any_of(stack, [&](const StackEntry& entry) {
    return game_.operations.position_protected(entry.pos, mover.name) ||
           game_.operations.position_protected(entry.pos + movedir, mover.name);
  });
}

void MovableStacks::move_nodes(std::vector<StackEntry>& stack, NodePos movedir) {
  // Everything is taken before anything is cleared: clearing one node may change the cells of others.
  for (StackEntry& entry : stack) {
    entry.meta = game_.map.node_metadata_at(entry.pos).meta_export();
    const NodeTimer timer = game_.map.node_timer_at(entry.pos);
    if (timer.timer_is_armed())
      entry.node_timer = StackEntry::RunningTimer{timer.timer_timeout(), timer.timer_elapsed()};
    const MoveListener* listener = listener_of(entry.node);
    if (listener && listener->before_mvps_move)
      entry.put_back = listener->before_mvps_move(game_, entry.pos, entry.node);
  }
  // All cells are cleared before the first write, since old and new places overlap: moving 1 and 2
  // to 2 and 3, a later clearing of 2 would remove the node just written there.
  for (const StackEntry& entry : stack) game_.map.clear_node(entry.pos);
  for (const StackEntry& entry : stack) circuit_.services.on_dignode(entry.pos, entry.node);

  for (const StackEntry& entry : stack) {
    const NodePos new_pos = entry.pos + movedir;
    game_.map.write_node(new_pos, entry.node);
    game_.map.node_metadata_at(new_pos).meta_import(entry.meta);
    if (entry.node_timer)
      game_.map.node_timer_at(new_pos).timer_restore(entry.node_timer->timeout, entry.node_timer->elapsed);
    // Runs last, when the node stands at its new place with its metadata and timer.
    if (entry.put_back) entry.put_back(game_, new_pos);
  }
}

void MovableStacks::settle_moved(std::span<const MovedNode> moved) {
  for (const MovedNode& node : moved) {
    circuit_.services.on_placenode(node.pos, node.node);
    // The positions are copied into the task, as the list of moved nodes does not outlive the push
    // or pull.
    game_.scheduler.run_after(0, [&game = game_, old_pos = node.oldpos, new_pos = node.pos] {
      settle_nodes_around(game, old_pos);
      settle_nodes_around(game, new_pos);
    });
    const MoveListener* listener = listener_of(node.node);
    if (listener && listener->on_mvps_move) listener->on_mvps_move(game_, node.pos, node.node, node.oldpos, node.meta);
  }
}

std::optional<StackMove> MovableStacks::mvps_push(NodePos pos, NodePos dir, int maximum, const Mover& mover) {
  return mvps_push_or_pull(pos, dir, maximum, false, mover);
}

std::optional<StackMove> MovableStacks::mvps_pull_single(NodePos pos, NodePos dir, int maximum, const Mover& mover) {
  return mvps_push_or_pull(pos, dir, maximum, false, mover);
}

std::optional<StackMove> MovableStacks::mvps_pull_all(NodePos pos, NodePos dir, int maximum, const Mover& mover) {
  return mvps_push_or_pull(pos, dir, maximum, true, mover);
}

void MovableStacks::mvps_process_stack(std::span<const StackEntry> stack) {
  // Reads the map again, since the node at this position may have changed after the entry was
  // made. The entries must hold the new positions, as in StackMove's stack.
  for (const StackEntry& entry : stack) circuit_.services.on_placenode(entry.pos, game_.map.read_node(entry.pos));
}

}  // namespace terravox
