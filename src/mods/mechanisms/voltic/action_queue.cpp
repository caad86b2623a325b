/*
 * Keeps circuit actions in order of arrival and runs the due ones a step at a time. add_action
 * first drops the pending action it replaces, then appends; step moves the due actions out, sorts
 * them and calls their functions. actions_ and serials_ run in parallel and must grow, shrink and
 * shift together, since index_of turns a serial into a position in both. replaceable_at_ may still
 * list serials of actions that ran, which replace_at and the sweep clear away.
 */
#include "mods/mechanisms/voltic/action_queue.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

namespace terravox {
namespace {

/// The entry of a table under a list position, as the position counts from 1; nothing when there is none.
const Value& entry_at(const Value& table, std::int64_t position) {
  // Static, because a reference to it is returned.
  static const Value nothing;
  const auto items = table.items();
  if (position >= 1 && position <= static_cast<std::int64_t>(items.size())) return items[position - 1];
  for (const ValueField& field : table.fields()) {
    if (field.key == Value::Key(position)) return field.value;
  }
  return nothing;
}

bool field_holds(const ValueField& field, const Value& other) {
  if (const auto* name = std::get_if<std::string>(&field.key)) return check_holds(field.value, other[*name]);
  return check_holds(field.value, entry_at(other, std::get<std::int64_t>(field.key)));
}

}  // namespace

// A missing part reads as nothing. So a check of {1} holds for {1, 2}, but {1, 2} does not hold
// for {1}, and an empty table holds for any table.
bool check_holds(const Value& check, const Value& other) {
  if (check.is_table() != other.is_table()) return false;
  if (!check.is_table()) return check == other;

  const auto items = check.items();
  for (std::size_t index = 0; index < items.size(); ++index) {
    if (!check_holds(items[index], entry_at(other, static_cast<std::int64_t>(index) + 1))) return false;
  }
  return std::ranges::all_of(check.fields(), [&](const ValueField& field) { return field_holds(field, other); });
}

void ActionQueue::add_function(std::string_view name, QueueFunction function) {
  funcs_.insert_or_assign(std::string(name), std::move(function));
}

void ActionQueue::add_action(NodePos pos, std::string_view func, std::vector<Value> params, ActionTiming timing) {
  // Done before the new action is listed, or it could find and remove itself.
  if (!timing.overwrite_check.is_nothing()) replace_at(pos, timing.overwrite_check);
  const CircuitAction& added = actions_.emplace_back(CircuitAction{
      pos, std::string(func), std::move(params), timing.time, std::move(timing.overwrite_check), timing.priority});
  serials_.push_back(next_serial_++);
  list_replaceable(added, serials_.back());
}

void ActionQueue::replace_at(NodePos pos, const Value& check) {
  const auto listed = replaceable_at_.find(pos);
  if (listed == replaceable_at_.end()) return;

  std::vector<std::uint64_t>& serials = listed.value();
  for (auto serial = serials.begin(); serial != serials.end();) {
    const std::optional<std::size_t> index = index_of(*serial);
    // The action has run and only its serial was left. Dropping it here also lowers the count that
    // triggers a sweep.
    if (!index) {
      serial = serials.erase(serial);
      --listed_gone_;
      continue;
    }
    if (!check_holds(check, actions_[*index].owcheck)) {
      ++serial;
      continue;
    }
    actions_.erase(actions_.begin() + static_cast<std::ptrdiff_t>(*index));
    serials_.erase(serials_.begin() + static_cast<std::ptrdiff_t>(*index));
    serials.erase(serial);
    --listed_pending_;
    return;
  }
}

void ActionQueue::set_actions(std::vector<CircuitAction> actions) {
  actions_ = std::move(actions);
  // The new serials go on from next_serial_, which keeps them rising.
  serials_.clear();
  replaceable_at_.clear();
  listed_pending_ = 0;
  listed_gone_ = 0;
  for (const CircuitAction& action : actions_) {
    serials_.push_back(next_serial_++);
    list_replaceable(action, serials_.back());
  }
}

void ActionQueue::list_replaceable(const CircuitAction& action, std::uint64_t serial) {
  if (action.owcheck.is_nothing()) return;
  replaceable_at_[action.pos].push_back(serial);
  ++listed_pending_;
}

void ActionQueue::sweep_if_stale() {
  constexpr std::size_t least_swept = 64;
  // With 10 pending actions the sweep waits for 64 gone serials, with 100 pending for 100, so the
  // cost of its full pass is spread over many runs.
  if (listed_gone_ < std::max(least_swept, listed_pending_)) return;

  replaceable_at_.clear();
  listed_pending_ = 0;
  listed_gone_ = 0;
  for (std::size_t index = 0; index < actions_.size(); ++index) list_replaceable(actions_[index], serials_[index]);
}

std::optional<std::size_t> ActionQueue::index_of(std::uint64_t serial) const {
  const auto found = std::ranges::lower_bound(serials_, serial);
  if (found == serials_.end() || *found != serial) return std::nullopt;
  return static_cast<std::size_t>(found - serials_.begin());
}

void ActionQueue::execute(const CircuitAction& action) const {
  if (const QueueFunction* function = find_entry(funcs_, action.func)) (*function)(action.pos, action.params);
}

void ActionQueue::step(double seconds) {
  // The rooms are taken for the step, and given back with their capacity, so that a step allocates nothing of its own.
  std::vector<CircuitAction> due = std::exchange(due_room_, {});
  std::vector<std::size_t> order = std::exchange(order_room_, {});
  take_due(seconds, due);

  order.resize(due.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Priority first, then the order of arrival: a total order, so a plain sort gives what a stable one would.
  std::ranges::sort(order, [&](std::size_t first, std::size_t second) {
    if (due[first].priority != due[second].priority) return due[first].priority > due[second].priority;
    return first < second;
  });
  // The due actions are held apart from actions_, so a function may queue more work without
  // disturbing this loop.
  for (const std::size_t index : order) execute(due[index]);

  due.clear();
  due_room_ = std::move(due);
  order_room_ = std::move(order);
}

void ActionQueue::take_due(double seconds, std::vector<CircuitAction>& due) {
  std::size_t kept = 0;
  for (std::size_t index = 0, count = actions_.size(); index < count; ++index) {
    CircuitAction& action = actions_[index];
    // Tested before ageing: with 0.05 seconds left, a step of 0.1 leaves -0.05, and the action
    // runs in the step after.
    if (action.time > 0) {
      action.time -= seconds;
      // An action already in its place must not be moved onto itself.
      if (kept != index) {
        actions_[kept] = std::move(action);
        serials_[kept] = serials_[index];
      }
      ++kept;
    } else {
      // The check is read before the move below takes it out of the action.
      if (!action.owcheck.is_nothing()) {
        --listed_pending_;
        ++listed_gone_;
      }
      due.push_back(std::move(action));
    }
  }
  actions_.resize(kept);
  serials_.resize(kept);
  // Comes last, as it lists by both vectors, which must be cut to the same length first.
  sweep_if_stale();
}

}  // namespace terravox
