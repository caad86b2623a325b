#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "builtin/game.hpp"
#include "platform/map/node.hpp"
#include "platform/map/node_metadata.hpp"
#include "support/geometry/node_pos.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// Puts a moved node's outside state at its new place; see `MoveListener::before_mvps_move`.
using MovePutBack = std::function<void(Game&, NodePos new_pos)>;

/// One of the nodes that a push or a pull would shift.
struct StackEntry {
  struct RunningTimer {
    double timeout = 0;
    double elapsed = 0;
  };

  Node node;
  NodePos pos;
  /// These three are filled only once the move goes ahead.
  ExportedMetadata meta;
  std::optional<RunningTimer> node_timer;
  MovePutBack put_back;
};

/// A node type whose nodes drag others along when they are pushed or pulled, as an extension of its item definition.
struct StickyNode {
  /// The positions that must move together with the node at `pos`.
  std::function<std::vector<NodePos>(Game&, NodePos pos, Node)> mvps_sticky;
};

/// Tells a node type that one of its nodes was pushed or pulled, as an extension of its item definition.
struct MoveListener {
  /// After the move; `meta` is what the node carried along.
  std::function<void(Game&, NodePos pos, Node, NodePos old_pos, const ExportedMetadata& meta)> on_mvps_move;
  /// Before the node is cleared for the move. Clearing runs its destruct handler, which drops what the node keeps
  /// outside the map; this takes that along, and what it returns puts it back once the node stands at its new place.
  std::function<MovePutBack(Game&, NodePos pos, Node)> before_mvps_move;
};

/// The nodes that refuse to be pushed or pulled. One stopper holds the whole stack that it is in.
class MoveStoppers {
 public:
  /// Decides for one move; `stack_index` is the node's own place in the stack.
  using Test = std::function<bool(Node, NodePos push_direction, std::span<const StackEntry>, std::size_t stack_index)>;

  /// Without a test the node stops every move. Replaces an earlier entry of that name.
  void register_mvps_stopper(std::string_view node_name, Test get_stopper = {});

  /// A node without a definition always is one.
  bool is_mvps_stopper(Node node, NodePos push_direction, std::span<const StackEntry> stack,
                       std::size_t stack_index) const;

 private:
  NameMap<Test> mvps_stoppers_;
};

}  // namespace terravox
