#pragma once

#include <cstdint>
#include <functional>
#include <queue>
#include <set>
#include <vector>

#include <tsl/robin_set.h>

#include "platform/map/block_pos.hpp"
#include "platform/map/block_pos_hash.hpp"
#include "platform/map/liquids/liquid_rules.hpp"
#include "platform/platform.hpp"
#include "support/geometry/node_pos_hash.hpp"

namespace terravox {

/// A flowing node's second byte: its level from 0 to 7, and a flag for liquid that falls.
inline constexpr int liquid_level_mask = 7;
inline constexpr int liquid_falling_flag = 8;
inline constexpr int liquid_source_level = 8;

/// Makes liquids flow, recede, renew and flood. Only cells near a change are ever looked at.
class Liquids {
 public:
  explicit Liquids(Platform& platform);

  /// Queues the cell and its neighbours, as far as liquid could matter to them.
  void node_changed(NodePos pos);
  /// Takes up any flow that had to stop because the block was not there.
  void block_loaded(BlockPos pos);

  void step(double seconds);
  /// Stores which blocks have liquid on the move, so that a flow goes on after a restart.
  void save();

 private:
  struct Visit {
    std::int64_t due_milliseconds = 0;
    NodePos pos;

    friend auto operator<=>(const Visit&, const Visit&) = default;
  };

  /// As `Map::read_node`; an unloaded cell's block is noted, to be looked at when it is loaded.
  Node read_or_await(NodePos pos);
  void queue_if_unsettled(NodePos pos, Node node);
  void queue(NodePos pos, Node liquid);
  void search_block(BlockPos pos);
  void update(NodePos pos);
  void flood(NodePos pos, Node node, Node liquid);

  Platform& platform_;
  LiquidRules rules_;
  std::int64_t now_milliseconds_ = 0;

  std::priority_queue<Visit, std::vector<Visit>, std::greater<>> visits_;
  tsl::robin_set<NodePos, NodePosHash> queued_cells_;
  /// Flat, since every save goes through them all, a thousand and more in a large world, and a tree's nodes lie
  /// scattered in memory. Only the save needs an order, and sorts them.
  tsl::robin_set<BlockPos, BlockPosHash> awaited_blocks_;
  /// Awaited blocks that have been loaded since.
  std::set<BlockPos> blocks_to_search_;
  bool has_unsaved_changes_ = false;
};

}  // namespace terravox
