#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "builtin/common/command_registry.hpp"
#include "builtin/game/accounts/privileges.hpp"

namespace terravox {

/// A "/" command. Its function runs only for a caller who holds all of its privileges.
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
  /// Its handlers refer to it.
  ChatCommands(const ChatCommands&) = delete;
  ChatCommands& operator=(const ChatCommands&) = delete;

  void define_chat_command(std::string_view name, ChatCommandDef definition);
  /// Throws `ModError` when the new name is taken or the existing one is not.
  void alias_chat_command(std::string_view new_name, std::string_view existing_name);

  /// Two names may share one definition.
  const NameMap<const ChatCommandDef*>& chat_command_registry() const { return registry_.by_name(); }
  /// The name by which older mods know it.
  const NameMap<const ChatCommandDef*>& legacy_chat_command_registry() const { return registry_.by_name(); }

 private:
  bool dispatch_chat_line(std::string_view caller, std::string_view line);
  CommandResult run_command(std::string_view caller, std::string_view line);

  Game& game_;
  CommandRegistry<ChatCommandDef> registry_;
};

}  // namespace terravox
