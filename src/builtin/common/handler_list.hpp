#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/server/mod_roster.hpp"

namespace terravox {

template <typename Signature>
class HandlerList;

/// Handlers in the order they are called, each with the mod that added it.
/// A handler may add to the list, or overwrite its own entry, while it runs.
template <typename Result, typename... Arguments>
class HandlerList<Result(Arguments...)> {
 public:
  using Handler = std::function<Result(Arguments...)>;

  /// Gives the handler's position.
  std::size_t append(Handler handler, ModName origin) {
    entries_.push_back({std::make_shared<const Handler>(std::move(handler)), origin});
    return entries_.size() - 1;
  }

  void prepend(Handler handler, ModName origin) {
    entries_.insert(entries_.begin(), {std::make_shared<const Handler>(std::move(handler)), origin});
  }

  void overwrite(std::size_t position, Handler handler) {
    entries_.at(position).handler = std::make_shared<const Handler>(std::move(handler));
  }

  std::size_t size() const { return entries_.size(); }
  ModName origin(std::size_t position) const { return entries_[position].origin; }

  /// Leaves the running mod as it is.
  Result call(std::size_t position, Arguments... arguments) const {
    const auto held = entries_[position].handler;
    return (*held)(arguments...);
  }

 private:
  struct Entry {
    std::shared_ptr<const Handler> handler;
    ModName origin;
  };

  std::vector<Entry> entries_;
};

}  // namespace terravox
