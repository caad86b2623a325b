#pragma once

#include <vector>

#include <fmt/format.h>

#include "builtin/common/command_registry.hpp"
#include "support/text/text.hpp"

namespace terravox {

inline constexpr char help_syntax[] = "[<command>]";
inline constexpr char help_summary[] = "List the commands you may use, or show how to use one";

/// The answer of "help" on the server or in a client, whose commands begin with `prefix`.
/// Without a topic it lists the commands for which `may_run` holds.
template <typename Definition>
CommandResult command_help(const CommandRegistry<Definition>& registry, char prefix, std::string_view topic,
                           const std::predicate<const Definition&> auto& may_run) {
  topic = trim_text(topic);
  if (topic.empty()) {
    std::vector<std::string_view> names;
    for (const auto& [name, definition] : registry.by_name()) {
      if (may_run(*definition)) names.push_back(name);
    }
    return answer_with("Available commands: {}\nUse '{}help <command>' to get more information.", fmt::join(names, " "),
                       prefix);
  }

  const Definition* definition = registry.find(topic);
  if (!definition) return fail_with("Command not available: {}", topic);

  const std::string usage = fmt::format("{}{} {}", prefix, topic, definition->command_syntax);
  return answer_with("{}: {}", trim_text(usage), definition->command_summary);
}

}  // namespace terravox
