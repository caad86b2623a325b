/*
 * Passes each call on to one of two runners, one for periodic actions and one for load actions.
 */
#include "platform/map/actions/node_actions.hpp"

#include "platform/map/actions/load_action_runner.hpp"
#include "platform/map/actions/periodic_action_runner.hpp"

namespace terravox {

NodeActions::NodeActions(Platform& platform)
    : periodic_(std::make_unique<PeriodicActionRunner>(platform)),
      on_load_(std::make_unique<LoadActionRunner>(platform)) {}

// Defined here because deleting the runners needs their complete types.
NodeActions::~NodeActions() = default;

void NodeActions::add(PeriodicNodeAction action) {
  periodic_->add(std::move(action));
}

void NodeActions::add(NodeLoadAction action) {
  on_load_->add(std::move(action));
}

const std::deque<PeriodicNodeAction>& NodeActions::periodic_node_action_list() const {
  return periodic_->actions();
}

const std::deque<NodeLoadAction>& NodeActions::node_load_action_list() const {
  return on_load_->actions();
}

// The periodic runner works out its turns from the game clock instead.
void NodeActions::step(double /*seconds*/) {
  periodic_->step();
}

int NodeActions::once_only_action_count() const {
  return on_load_->once_only_action_count();
}

void NodeActions::run_load_actions(BlockPos pos) {
  on_load_->run(pos);
}

// After 35 seconds away, an interval of 10 gives 3 missed runs, so a chance of 50 becomes 50 / 3 =
// 16.
void NodeActions::catch_up(BlockPos pos, double seconds_away) {
  periodic_->catch_up(pos, seconds_away);
}

// The runner keeps the block's address, so the block must stay in place until it is deactivated.
void NodeActions::block_activated(MapBlock& block) {
  periodic_->block_activated(block);
}

void NodeActions::block_deactivated(const MapBlock& block) {
  periodic_->block_deactivated(block);
}

}  // namespace terravox
