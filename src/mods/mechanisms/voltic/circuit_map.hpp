#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "builtin/game.hpp"
#include "platform/map/blocks/block_snapshot.hpp"
#include "platform/map/node.hpp"

namespace terravox {

/// How the circuit reads and switches nodes: inside a transaction through copies of whole blocks, each read once
/// and written back once at commit; outside one on the map itself. Both load blocks that are not loaded, so
/// circuits work where nobody is.
class CircuitMap {
 public:
  explicit CircuitMap(Game& game) : game_(game) {}

  /// Drops a transaction that is still open, unwritten.
  void vm_begin();
  /// Writes the node names of every changed block, and ends the transaction.
  void vm_commit();
  /// Ends the transaction; its changes are lost.
  void vm_abort();
  bool in_transaction() const { return is_open_; }

  /// Nothing where even loading finds no node.
  std::optional<Node> get_node_force(NodePos pos);
  /// Changes the name alone: both bytes, metadata and timer stay. Only for a position whose node was just read.
  void swap_node_force(NodePos pos, std::string_view name);

 private:
  BlockSnapshot& cached_block(NodePos pos);
  std::optional<Node> vm_get_node(NodePos pos);
  void vm_swap_node(NodePos pos, std::string_view name);

  Game& game_;
  bool is_open_ = false;
  /// In the order of first use, so that commits are the same from run to run.
  std::vector<BlockSnapshot> blocks_;
  std::unordered_map<std::uint64_t, std::size_t> block_index_;
  /// Walks mostly stay in one block.
  std::uint64_t last_key_ = 0;
  std::size_t last_index_ = 0;
};

}  // namespace terravox
