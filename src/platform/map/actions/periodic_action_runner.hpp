#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/items/node_matcher.hpp"
#include "platform/map/actions/node_actions.hpp"
#include "platform/map/blocks/loaded_blocks.hpp"
#include "platform/map/map_block.hpp"
#include "support/geometric_draws.hpp"

namespace terravox {

/// Runs the periodic actions. The active blocks are dealt onto the spokes of a wheel, which each action goes round
/// once per interval, so every block gets one turn in any interval and every step an even share of the work.
class PeriodicActionRunner {
 public:
  explicit PeriodicActionRunner(Platform& platform) : platform_(platform) {}

  void add(PeriodicNodeAction action);
  const std::deque<PeriodicNodeAction>& actions() const { return actions_; }

  void block_activated(MapBlock& block);
  void block_deactivated(const MapBlock& block);

  void step();
  void catch_up(BlockPos pos, double seconds_away);

 private:
  static constexpr int spoke_count = 512;

  struct Rule {
    const PeriodicNodeAction& action;
    NodeMatcher nodes;
    std::optional<NodeMatcher> neighbors;
    double interval;
    /// The number of spokes passed since the world began.
    std::int64_t spokes_passed;
    /// Its bit in each block's `verdicts`, if there was one left.
    std::optional<int> verdict_bit;
    /// Its keys in each block's `matching_cells`, for its nodes and their neighbours.
    int nodes_key;
    int neighbors_key = 0;
    /// The bit of its neighbours, as `verdict_bit` is that of its nodes.
    std::optional<int> neighbors_verdict_bit;
    /// The distances to its picks, for a chance that draws them: thousands in every step.
    std::unique_ptr<GeometricDraws> misses;
  };

  std::vector<MapBlock*>& spoke_of(BlockPos pos);
  std::int64_t spokes_by_now(double interval) const;
  void advance(Rule& rule);
  void list_due(const Rule& rule);
  std::optional<int> take_verdict_bit();
  bool holds_any(const MapBlock& block, std::optional<int> verdict_bit, NodeMatcher::Scan& scan) const;
  bool surroundings_may_hold(const Rule& rule, const MapBlock& block) const;
  void run_in_block(Rule& rule, const MapBlock& block, int chance);
  std::vector<NodePos> pick_nodes(const MapBlock& block, Rule& rule, int chance);
  std::vector<NodePos> pick_each(const MapBlock& block, const Rule& rule, int chance);
  std::vector<NodePos> pick_by_skipping(const MapBlock& block, Rule& rule, int chance);
  GeometricDraws* draws_for(Rule& rule, int chance);
  const CellSet& matching_cells(const MapBlock& block, int key, const NodeMatcher& matcher) const;
  void run_at(const Rule& rule, NodePos pos);

  Platform& platform_;
  std::deque<PeriodicNodeAction> actions_;
  std::deque<Rule> rules_;
  int verdict_bits_taken_ = 0;
  std::array<std::vector<MapBlock*>, spoke_count> spokes_;
  /// Kept from step to step with their memory. The handlers run while `due_` is walked, and they never step the
  /// runner; `passing_` and `candidates_` live only within calls that run none.
  std::vector<MapBlock*> passing_;
  /// Remembered, so that finding each again after the handlers of those before costs no lookup.
  std::vector<LoadedBlocks::Remembered> due_;
  std::vector<int> candidates_;
};

}  // namespace terravox
