#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "builtin/game/privileges.hpp"
#include "platform/server/mod_roster.hpp"

namespace terravox {

/// A command's answer. The message, if any, goes to the caller.
struct CommandResult {
  bool succeeded = true;
  std::optional<std::string> message;

  static CommandResult success(std::optional<std::string> text = {}) { return {true, std::move(text)}; }
  static CommandResult failure(std::optional<std::string> text = {}) { return {false, std::move(text)}; }
};

struct ChatCommandDef {
  std::string command_syntax;
  std::string command_summary;
  PrivilegeSet command_privileges;
  std::function<CommandResult(Game&, std::string_view caller, std::string_view parameters)> command_fn;

  ModName origin_mod = unknown_mod;
};

/// The server's "/" commands, the built-in ones from the start, and the dispatcher that runs them.
class ChatCommands {
 public:
  explicit ChatCommands(Game& game);

  void define_chat_command(std::string_view name, ChatCommandDef definition);
  /// Throws `ModError` when the new name is taken or the existing one is not.
  void alias_chat_command(std::string_view new_name, std::string_view existing_name);

  /// Two names may share one definition.
  const NameMap<const ChatCommandDef*>& chat_command_registry() const;
};

}  // namespace terravox
