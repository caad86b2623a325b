#pragma once

#include <string_view>
#include <utility>

#include "platform/server/log.hpp"

namespace terravox {

/// The log of what one player does. It stays silent for an actor without a name, such as a machine.
class ActorLog {
 public:
  ActorLog(Log& log, std::string_view actor) : log_(actor.empty() ? nullptr : &log) {}

  template <typename... Arguments>
  void action(fmt::format_string<Arguments...> format, Arguments&&... arguments) const {
    if (log_) log_->action(format, std::forward<Arguments>(arguments)...);
  }

  template <typename... Arguments>
  void info(fmt::format_string<Arguments...> format, Arguments&&... arguments) const {
    if (log_) log_->info(format, std::forward<Arguments>(arguments)...);
  }

 private:
  Log* log_;
};

}  // namespace terravox
