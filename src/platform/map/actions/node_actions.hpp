#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/map/node.hpp"
#include "platform/platform.hpp"
#include "platform/server/mod_roster.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

class LoadActionRunner;
class PeriodicActionRunner;
struct BlockPos;
struct MapBlock;

/// The node that a periodic action has picked.
struct ActionSite {
  NodePos pos;
  Node node;
  int objects_in_block = 0;
  /// In the block and the 26 around it.
  int objects_in_and_around = 0;
};

/// Runs once per interval, one time in `run_chance`, on each matching node of the active blocks.
struct PeriodicNodeAction {
  std::string action_label;
  /// Names and "group:" terms.
  std::vector<std::string> match_nodes;
  /// When given, one of the 26 neighbours must match.
  std::vector<std::string> required_neighbors;
  double run_interval = 10;
  int run_chance = 50;
  /// A block that becomes active again gets one run, its chance raised by the runs that it missed.
  bool catch_up_missed = true;
  /// Counting costs far more than picking a node. Without it, both of the site's counts are 0.
  bool counts_objects = true;
  std::function<void(Game&, const ActionSite&)> periodic_action_fn;

  ModName origin_mod = unknown_mod;
};

/// Runs on each matching node of a block that becomes active, after the block's entities have.
struct NodeLoadAction {
  std::string load_action_name;
  std::string action_label;
  std::vector<std::string> match_nodes;
  /// Otherwise it runs once, and only on blocks that were stored before the world had this action.
  bool repeat_every_load = false;
  /// A once-only action also runs on the blocks that are generated later.
  bool includes_new_blocks = false;
  std::function<void(Game&, NodePos, Node)> load_action_fn;

  ModName origin_mod = unknown_mod;
};

/// Holds and runs the node actions. Mods add theirs through the core layer, which checks them.
class NodeActions {
 public:
  explicit NodeActions(Platform& platform);
  ~NodeActions();

  void add(PeriodicNodeAction action);
  void add(NodeLoadAction action);

  /// In the order they were added.
  const std::deque<PeriodicNodeAction>& periodic_node_action_list() const;
  const std::deque<NodeLoadAction>& node_load_action_list() const;

  void step(double seconds);

  // For the block loader.

  /// How many once-only load actions the world has ever had. A block made now needs none of them.
  int once_only_action_count() const;
  void run_load_actions(BlockPos pos);
  void catch_up(BlockPos pos, double seconds_away);
  /// A block gets its turns at the periodic actions between these two calls.
  void block_activated(MapBlock& block);
  void block_deactivated(const MapBlock& block);

 private:
  std::unique_ptr<PeriodicActionRunner> periodic_;
  std::unique_ptr<LoadActionRunner> on_load_;
};

}  // namespace terravox
