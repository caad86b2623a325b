/*
 * Keeps the command registry and runs the chat lines that begin with the prefix. A line goes from
 * the chat message handler to `dispatch_chat_line`, which strips the prefix, and on to
 * `run_command`, which finds the command, checks the caller's privileges and calls its function.
 * The message of the result, if any, returns to the caller as chat.
 */
#include "builtin/game/commands/chat_commands.hpp"

#include "builtin/common/command_help.hpp"
#include "builtin/game/accounts/accounts.hpp"
#include "builtin/game/commands/builtin_commands.hpp"
#include "builtin/game/handlers.hpp"
#include "platform/players/chat.hpp"
#include "support/errors.hpp"
#include "support/text/text_scanner.hpp"

namespace terravox {
namespace {

constexpr char command_prefix = '/';

}  // namespace

// The help command and the chat handler both capture `this`, so the object has to stay at its
// address for as long as they can be called.
ChatCommands::ChatCommands(Game& game) : game_(game) {
  const auto help = [this](Game&, std::string_view caller, std::string_view topic) {
    return command_help(registry_, command_prefix, topic, [&](const ChatCommandDef& command) {
      return game_.accounts.missing_privileges(caller, command.command_privileges).empty();
    });
  };
  define_chat_command("help", {help_syntax, help_summary, {}, help});
  game.handlers.add_chat_message_handler(
      [this](std::string_view caller, std::string_view line) { return dispatch_chat_line(caller, line); });

  define_message_commands(*this);
  define_privilege_commands(*this);
  define_account_commands(*this);
  define_moderation_commands(*this);
  define_teleport_commands(*this);
  define_time_commands(*this);
  define_server_commands(*this);
  define_area_commands(*this);
  define_item_commands(*this);
  define_rollback_commands(*this, game);
}

void ChatCommands::define_chat_command(std::string_view name, ChatCommandDef definition) {
  registry_.define(name, std::move(definition), game_.mods.origin_mod());
}

void ChatCommands::alias_chat_command(std::string_view new_name, std::string_view existing_name) {
  // An alias may name another alias, since the lookup gives the shared definition. Both checks
  // come before the change, so a failed one leaves the registry as it was.
  const ChatCommandDef* command = registry_.find(existing_name);
  if (!command) throw ModError(fmt::format("Unable to alias the unknown chat command {}", existing_name));
  if (registry_.find(new_name)) throw ModError(fmt::format("The chat command {} exists already", new_name));
  registry_.add_name(new_name, *command);
}

bool ChatCommands::dispatch_chat_line(std::string_view caller, std::string_view line) {
  if (!line.starts_with(command_prefix)) return false;

  const CommandResult result = run_command(caller, line.substr(1));
  if (result.message) game_.chat.send_chat_to(caller, *result.message);
  // Holds for an unknown or failed command too, so a mistyped one still counts as handled.
  return true;
}

CommandResult ChatCommands::run_command(std::string_view caller, std::string_view line) {
  TextScanner scanner(line);
  const std::string_view name = scanner.take_word();
  // A lone "/" ends up here.
  if (name.empty()) return fail_with("-!- Empty command");

  const ChatCommandDef* command = registry_.find(name);
  if (!command) return fail_with("-!- Invalid command: {}", name);

  const PrivilegeSet missing = game_.accounts.missing_privileges(caller, command->command_privileges);
  if (!missing.empty()) {
    return fail_with("You don't have permission to run this command (missing privileges: {})",
                     format_privilege_set(missing, ", "));
  }

  // Set before the call, so that the command runs under its own mod and not under whichever was
  // set last.
  game_.mods.set_running_mod(command->origin_mod);
  return command->command_fn(game_, caller, scanner.rest());
}

}  // namespace terravox
