#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/items/node_matcher.hpp"
#include "platform/map/actions/node_actions.hpp"
#include "platform/map/block_pos.hpp"

namespace terravox {

/// Runs the load actions. The world numbers its once-only actions in the order it first had them, and each block
/// counts how many of them it has passed.
class LoadActionRunner {
 public:
  explicit LoadActionRunner(Platform& platform);

  void add(NodeLoadAction action);
  const std::deque<NodeLoadAction>& actions() const { return actions_; }
  int once_only_action_count() const { return static_cast<int>(once_only_names_.size()); }

  void run(BlockPos pos);

 private:
  struct Rule {
    const NodeLoadAction& action;
    NodeMatcher nodes;
    /// Nothing for an action that runs at every load.
    std::optional<int> once_only_number;
  };

  int once_only_number_of(const std::string& name);
  void run_rule(const Rule& rule, BlockPos pos);

  Platform& platform_;
  std::deque<NodeLoadAction> actions_;
  std::deque<Rule> rules_;
  std::vector<std::string> once_only_names_;
};

}  // namespace terravox
