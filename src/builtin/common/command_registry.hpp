#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/server/mod_roster.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// A command's answer. The message, if any, goes to the caller.
struct CommandResult {
  bool succeeded = true;
  std::optional<std::string> message;

  static CommandResult success(std::optional<std::string> text = {}) { return {true, std::move(text)}; }
  static CommandResult failure(std::optional<std::string> text = {}) { return {false, std::move(text)}; }
};

template <typename... Arguments>
CommandResult answer_with(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  return CommandResult::success(fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <typename... Arguments>
CommandResult fail_with(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  return CommandResult::failure(fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// The commands of the server or of one client, by name.
/// A definition that is replaced stays alive, since it may be running or known under a second name.
template <typename Definition>
class CommandRegistry {
 public:
  void define(std::string_view name, Definition definition, ModName origin) {
    definition.origin_mod = origin;
    add_name(name, definitions_.emplace_back(std::move(definition)));
  }

  void add_name(std::string_view name, const Definition& definition) { by_name_[std::string(name)] = &definition; }

  const Definition* find(std::string_view name) const {
    const auto* entry = find_entry(by_name_, name);
    return entry ? *entry : nullptr;
  }

  const NameMap<const Definition*>& by_name() const { return by_name_; }

 private:
  std::deque<Definition> definitions_;
  NameMap<const Definition*> by_name_;
};

}  // namespace terravox
