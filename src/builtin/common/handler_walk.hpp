#pragma once

#include <concepts>
#include <type_traits>

#include "builtin/common/handler_list.hpp"

namespace terravox {

/// Which handlers a walk calls, and whose result it gives. A result is true as a `bool` or an optional is.
enum class WalkMode {
  first_result,
  last_result,
  /// All are called. Gives the last false result, or else the first.
  all_true,
  /// Gives the result that ended the walk.
  until_false,
  /// All are called. Gives the first true result.
  any_true,
  /// Gives the result that ended the walk.
  until_true,
};

/// Whether a later handler's result takes the place of the one that the walk has so far.
constexpr bool later_result_counts(WalkMode mode, bool so_far, bool later) {
  if (mode == WalkMode::first_result) return false;
  if (mode == WalkMode::all_true) return !later;
  if (mode == WalkMode::any_true) return later && !so_far;
  return true;
}

/// Calls the handlers that the list has at the start, each as its own mod. After an exception that mod is still the
/// running one, so that the error names it.
template <typename Result, typename... Arguments>
Result run_handler_list(ModRoster& mods, const HandlerList<Result(Arguments...)>& list, WalkMode mode,
                        std::type_identity_t<Arguments>... arguments) {
  const ModName caller = mods.running_mod();
  Result result{};
  if constexpr (std::same_as<Result, bool>) result = mode == WalkMode::all_true || mode == WalkMode::until_false;

  for (std::size_t position = 0, count = list.size(); position < count; ++position) {
    mods.set_running_mod(list.origin(position));
    Result answer = list.call(position, arguments...);
    const bool is_true = static_cast<bool>(answer);
    if (position == 0 || later_result_counts(mode, static_cast<bool>(result), is_true)) result = std::move(answer);
    if (mode == (is_true ? WalkMode::until_true : WalkMode::until_false)) break;
  }
  mods.set_running_mod(caller);
  return result;
}

/// The same for the first `count` handlers without a result, all of which are called: for a walk that begins after
/// something else that may add to the list, whose additions must wait as well.
template <typename... Arguments>
void run_first_handlers(ModRoster& mods, const HandlerList<void(Arguments...)>& list, std::size_t count,
                        std::type_identity_t<Arguments>... arguments) {
  const ModName caller = mods.running_mod();
  for (std::size_t position = 0; position < count; ++position) {
    mods.set_running_mod(list.origin(position));
    list.call(position, arguments...);
  }
  mods.set_running_mod(caller);
}

/// The same for handlers without a result: all are called.
template <typename... Arguments>
void run_handler_list(ModRoster& mods, const HandlerList<void(Arguments...)>& list,
                      std::type_identity_t<Arguments>... arguments) {
  run_first_handlers(mods, list, list.size(), arguments...);
}

}  // namespace terravox
