/*
 * Implements the chat commands that manage accounts: passwords, reading and writing the store,
 * removing a player and showing the last login. Each function gets the caller and the text after
 * the command's name, and answers with a `CommandResult`. The privileges needed are listed at
 * registration and not checked again in the functions. Both password commands end in
 * `store_password`, so they share its checks, log line and answer.
 */
#include <fmt/chrono.h>

#include "builtin/game/accounts/accounts.hpp"
#include "builtin/game/commands/builtin_commands.hpp"
#include "builtin/game/commands/parameters.hpp"
#include "platform/players/accounts/password_hash.hpp"
#include "platform/players/chat.hpp"
#include "platform/players/players.hpp"
#include "platform/server/log.hpp"

namespace terravox {
namespace {

CommandResult name_required() {
  return fail_with("Name field required");
}

/// The empty password clears it.
CommandResult store_password(Game& game, std::string_view caller, std::string_view name, std::string_view password) {
  if (name.empty()) return name_required();
  if (!game.accounts.store_player_password(name, password_hash_for(name, password))) {
    return fail_with("Invalid player name.");
  }

  // Only the names are logged, never the password, and only once the change has been accepted.
  game.log.action("{} {} password of {}.", caller, password.empty() ? "clears" : "sets", name);
  return answer_with("Password of player \"{}\" {}", name, password.empty() ? "cleared" : "set");
}

CommandResult set_password(Game& game, std::string_view caller, std::string_view parameters) {
  TextScanner scanner(parameters);
  // The first word is the name and everything after it the password, which may therefore contain
  // spaces. With a name alone the password is empty and gets cleared.
  const std::string_view name = scanner.take_word();
  const std::string_view password = scanner.rest();

  CommandResult result = store_password(game, caller, name, password);
  // A caller who changes his own password learns of it from the command's answer alone.
  if (result.succeeded && name != caller) {
    game.chat.send_chat_to(name,
                           fmt::format("Your password was {} by {}", password.empty() ? "cleared" : "set", caller));
  }
  return result;
}

CommandResult clear_password(Game& game, std::string_view caller, std::string_view name) {
  return store_password(game, caller, name, "");
}

CommandResult reload_accounts(Game& game, std::string_view, std::string_view) {
  return game.accounts.reload_auth_data() ? answer_with("Done.") : fail_with("Failed.");
}

CommandResult save_accounts(Game& game, std::string_view, std::string_view) {
  if (!game.accounts.flush_auth_data()) return fail_with("Failed to write the auth.txt file.");
  return answer_with("Authentication data successfully saved to disk.");
}

CommandResult remove_player(Game& game, std::string_view caller, std::string_view name) {
  if (name.empty()) return name_required();

  // Only two refusals are told apart below. Any other value counts as removed, so a new kind of
  // refusal needs its own branch.
  const AccountRemoval removal = game.players.delete_player_account(name);
  if (removal == AccountRemoval::no_such_player) return answer_with("No such player \"{}\" to remove.", name);
  if (removal == AccountRemoval::connected) return answer_with("Player \"{}\" is connected, cannot remove.", name);

  game.log.action("{} removed player data of {}.", caller, name);
  return answer_with("Player \"{}\" removed.", name);
}

CommandResult show_last_login(Game& game, std::string_view caller, std::string_view parameters) {
  // Asks the active handler, which may be a mod's. An account without a login time gets the same
  // answer as a missing account.
  const auto account = game.accounts.active_auth_handler().auth_entry_of(name_or_caller(parameters, caller));
  if (!account || !account->account_last_login) return fail_with("Last login time is unknown");
  // The trailing Z is literal text, and it fits because `gmtime` gives UTC: 86400 shows as
  // 1970-01-02T00:00:00Z.
  return answer_with("Last login time was {:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(*account->account_last_login));
}

}  // namespace

void define_account_commands(ChatCommands& commands) {
  commands.define_chat_command("setpassword",
                               {"<name> <password>", "Set player's password", {"password"}, set_password});
  commands.define_chat_command("clearpassword",
                               {"<name>", "Set empty password for a player", {"password"}, clear_password});
  commands.define_chat_command("auth_reload", {"", "Reload authentication data", {"server"}, reload_accounts});
  commands.define_chat_command("auth_save", {"", "Write authentication data to disk", {"server"}, save_accounts});
  commands.define_chat_command("remove_player", {"<name>", "Remove a player's data", {"server"}, remove_player});
  // The empty privilege set leaves nothing to miss, so every player may run this one.
  commands.define_chat_command("last-login",
                               {"[<name>]", "Get the last login time of a player or yourself", {}, show_last_login});
}

}  // namespace terravox
