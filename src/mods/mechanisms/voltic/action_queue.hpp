#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/robin_map.h>

#include "support/geometry/node_pos.hpp"
#include "support/geometry/node_pos_hash.hpp"
#include "support/name_map.hpp"
#include "support/records/value.hpp"

namespace terravox {

/// One pending piece of circuit work. Parameters and check are plain values, since the queue is stored as text.
struct CircuitAction {
  NodePos pos;
  /// The name under which its queue function is registered; it may name none.
  std::string func;
  std::vector<Value> params;
  /// Seconds still to wait; at 0 or less it is due at the next step.
  double time = 0;
  /// Nothing when the action never replaces another, and is never replaced.
  Value owcheck;
  /// Higher runs first within one step.
  double priority = 1;
};

/// When an action runs, and which pending one it replaces.
struct ActionTiming {
  double time = 0;
  /// A pending action at the same position whose check holds every part of this one is replaced.
  Value overwrite_check;
  double priority = 1;
};

/// Called with the action's position and parameters. It checks the parameters itself, and does nothing when they do
/// not fit it.
using QueueFunction = std::function<void(NodePos, std::span<const Value> params)>;

/// Whether every part of `check` is in `other` with an equal value. Parts of `other` that `check` lacks are not
/// looked at, so this is no equality.
bool check_holds(const Value& check, const Value& other);

/// The one queue through which all circuit work runs, a step at a time, nearest work first.
class ActionQueue {
 public:
  /// Replaces a function of the same name.
  void add_function(std::string_view name, QueueFunction function);
  /// With a check, the first pending action at the position that the check holds for goes. The new action always
  /// goes to the end.
  void add_action(NodePos pos, std::string_view func, std::vector<Value> params = {}, ActionTiming timing = {});
  /// An action whose name has no function does nothing.
  void execute(const CircuitAction& action) const;

  /// Ages the waiting actions and runs those that were due before this step, highest priority first and otherwise
  /// in the order they were added. What they queue waits for the next step.
  void step(double seconds);

  const std::vector<CircuitAction>& actions() const { return actions_; }
  /// For the actions read back at start.
  void set_actions(std::vector<CircuitAction> actions);

 private:
  /// Takes out the first pending action at the position that the check holds for, if any.
  void replace_at(NodePos pos, const Value& check);
  /// Moves the actions due at this step, in their order, to `due`, and ages the others where they stand.
  void take_due(double seconds, std::vector<CircuitAction>& due);
  void list_replaceable(const CircuitAction& action, std::uint64_t serial);
  /// Lists again only the pending actions, once the serials of those gone outnumber them.
  void sweep_if_stale();
  /// Where the pending action of that serial stands in `actions_`; nothing once it has gone.
  std::optional<std::size_t> index_of(std::uint64_t serial) const;

  NameMap<QueueFunction> funcs_;
  std::vector<CircuitAction> actions_;
  /// The order of arrival of each pending action, side by side with `actions_`. It only rises along the queue, so an
  /// action is found from its serial by a binary search.
  std::vector<std::uint64_t> serials_;
  std::uint64_t next_serial_ = 0;
  /// The serials of the actions with a check at each position, in their order: a busy circuit queues thousands, and
  /// an action that replaces one looks only at those at its own position. An action that ran stays listed until a
  /// look at its position or a sweep finds it gone, so that running it costs no lookup.
  tsl::robin_map<NodePos, std::vector<std::uint64_t>, NodePosHash> replaceable_at_;
  std::size_t listed_pending_ = 0;
  std::size_t listed_gone_ = 0;
  /// Kept from step to step for their capacity; empty between steps.
  std::vector<CircuitAction> due_room_;
  std::vector<std::size_t> order_room_;
};

}  // namespace terravox
