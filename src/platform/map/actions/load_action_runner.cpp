/*
 * Runs load actions on the matching nodes of a block. A once-only action's number is its name's
 * place in the stored list, and a block carries the length of that list at its last run, so one
 * comparison tells which actions it still lacks. The names are read before any action is added,
 * which keeps the numbers the same from one session to the next.
 */
#include "platform/map/actions/load_action_runner.hpp"

#include <algorithm>
#include <utility>

#include "platform/map/blocks/block_records.hpp"
#include "platform/map/map.hpp"
#include "platform/storage/world_store.hpp"

namespace terravox {
namespace {

constexpr std::string_view names_key = "load_actions";

}  // namespace

LoadActionRunner::LoadActionRunner(Platform& platform) : platform_(platform) {
  if (auto names = platform.store.read_decoded(RecordKind::world, names_key, decode_names)) {
    once_only_names_ = std::move(*names);
  }
}

void LoadActionRunner::add(NodeLoadAction action) {
  const NodeLoadAction& added = actions_.emplace_back(std::move(action));
  // An action without a function is still listed by actions(), but gets no rule and no number.
  if (!added.load_action_fn) return;

  // The rule refers to the action inside the deque, where appending moves no element.
  Rule rule{added, NodeMatcher(platform_.item_table, added.match_nodes)};
  if (!added.repeat_every_load) rule.once_only_number = once_only_number_of(added.load_action_name);
  rules_.push_back(std::move(rule));
}

int LoadActionRunner::once_only_number_of(const std::string& name) {
  const int number = static_cast<int>(std::ranges::find(once_only_names_, name) - once_only_names_.begin());
  if (number == once_only_action_count()) {
    once_only_names_.push_back(name);
    platform_.store.write(RecordKind::world, names_key, encode_names(once_only_names_));
  }
  return number;
}

void LoadActionRunner::run(BlockPos pos) {
  MapBlock* block = platform_.map.find_block(pos);
  if (!block) return;

  const int passed = std::exchange(block->once_only_actions_passed, once_only_action_count());
  const bool is_new = std::exchange(block->is_new, false);
  if (is_new || passed != block->once_only_actions_passed) block->mark_nodes();

  // The count is fixed first, so a rule added by a running action waits for a later run.
  for (std::size_t index = 0, count = rules_.size(); index < count; ++index) {
    const Rule& rule = rules_[index];
    // For a block that has passed 2 of 5, numbers 2, 3 and 4 are due, while 0 and 1 are not.
    const bool is_due = !rule.once_only_number || *rule.once_only_number >= passed;
    if (is_due || (is_new && rule.action.includes_new_blocks)) run_rule(rule, pos);
  }
}

void LoadActionRunner::run_rule(const Rule& rule, BlockPos pos) {
  for (const NodePos site : platform_.map.list_nodes_in_box(pos.area(), rule.nodes)) {
    // The run on an earlier node may have changed this one.
    const Node node = platform_.map.read_node(site);
    if (!rule.nodes.matches(node)) continue;
    platform_.mods.run_as(rule.action.origin_mod, [&] { rule.action.load_action_fn(platform_.game, site, node); });
  }
}

}  // namespace terravox
