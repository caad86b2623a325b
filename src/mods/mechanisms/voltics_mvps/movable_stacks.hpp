#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/game.hpp"
#include "mods/protocols/move_stoppers.hpp"
#include "support/name_map.hpp"

namespace terravox {

class Voltic;

/// A node after a push or a pull moved it.
struct MovedNode {
  NodePos oldpos;
  NodePos pos;
  Node node;
  ExportedMetadata meta;
  std::optional<StackEntry::RunningTimer> node_timer;
};

/// The nodes that one push or pull shifted: `stack` at their new positions, `oldstack` the same at their old ones.
struct StackMove {
  std::vector<StackEntry> stack;
  std::vector<StackEntry> oldstack;
};

/// Who asks for a move: each cell that the move changes must be open to that name, as it is to the player.
struct Mover {
  std::string name;
};

/// Shifts the group of nodes that one push or pull moves by one node: the line in front of the mover and whatever
/// is stuck to it, with their metadata, inventories and running timers. The circuit sees each node dug at its old
/// place and placed at its new one. Refused moves change nothing and say nothing.
class MovableStacks {
 public:
  using MoveCallback = std::function<void(std::span<const MovedNode>)>;

  /// Registers the built-in stoppers and the callback that settles moved nodes.
  MovableStacks(Game& game, Voltic& circuit, MoveStoppers& stoppers);
  /// Its callback refers to it.
  MovableStacks(const MovableStacks&) = delete;
  MovableStacks& operator=(const MovableStacks&) = delete;

  MoveStoppers& stoppers() { return stoppers_; }

  /// Entities of that name stay where they are when nodes move around them.
  void register_mvps_unmov(std::string_view object_name);
  bool is_mvps_unmov(std::string_view object_name) const;
  /// Runs after every completed move, in the order of registration. An empty callback adds nothing.
  void register_on_mvps_move(MoveCallback callback);

  /// The nodes from `pos` onwards along `dir`, nearest first, and those stuck to them. Nothing when more than
  /// `maximum` would move. An empty stack moves nothing and is no refusal.
  std::optional<std::vector<StackEntry>> mvps_get_stack(NodePos pos, NodePos dir, int maximum,
                                                        bool all_pull_sticky) const;

  /// Moves the stack found from `pos` along `movedir` by `movedir`. Nothing when it was refused: too large, held by
  /// a stopper, or changing a cell that is protected against the mover.
  std::optional<StackMove> mvps_push_or_pull(NodePos pos, NodePos movedir, int maximum, bool all_pull_sticky,
                                             const Mover& mover);
  std::optional<StackMove> mvps_push(NodePos pos, NodePos dir, int maximum, const Mover& mover);
  /// The nodes from `pos` onwards against `dir` move by `dir`.
  std::optional<StackMove> mvps_pull_single(NodePos pos, NodePos dir, int maximum, const Mover& mover);
  /// As a single pull, with each node dragging the one behind it too.
  std::optional<StackMove> mvps_pull_all(NodePos pos, NodePos dir, int maximum, const Mover& mover);

  /// Lets the circuit place each node of the stack as it stands now.
  void mvps_process_stack(std::span<const StackEntry> stack);

  /// Shifts by `dir` times `movefactor` the players and entities that stand on, in or against the stack whose first
  /// cell is `pos`, when they can go there.
  void mvps_move_objects(NodePos pos, NodePos dir, std::span<const StackEntry> nodestack, double movefactor = 1);

 private:
  std::vector<NodePos> connected_positions(NodePos pos, Node node, NodePos dir, bool all_pull_sticky) const;
  bool is_held(std::span<const StackEntry> stack, NodePos movedir, const Mover& mover) const;
  void move_nodes(std::vector<StackEntry>& stack, NodePos movedir);
  void settle_moved(std::span<const MovedNode> moved);

  Game& game_;
  Voltic& circuit_;
  MoveStoppers& stoppers_;
  NameSet mvps_unmov_;
  std::vector<MoveCallback> on_mvps_move_;
};

}  // namespace terravox
