/*
 * Registers the commands that show, grant and revoke privileges. Both grant commands meet in
 * grant_to, and granting and revoking meet in change_privileges, which runs the privilege
 * handlers, stores the new set, logs it and tells the target. Permission is checked in two stages:
 * first whether the caller may change privileges at all, then whether the requested ones are
 * within reach. The second check must stay ahead of change_privileges, which does no permission
 * check itself.
 */
#include <algorithm>

#include "builtin/game/accounts/accounts.hpp"
#include "builtin/game/commands/builtin_commands.hpp"
#include "builtin/game/commands/parameters.hpp"
#include "platform/players/chat.hpp"
#include "platform/players/players.hpp"
#include "platform/server/log.hpp"
#include "platform/server/settings.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

// As the whole privilege text this means every registered privilege when granting, and everything
// the target holds when revoking.
constexpr std::string_view every_privilege = "all";

CommandResult insufficient_privileges() {
  return fail_with("Your privileges are insufficient.");
}

CommandResult no_such_player(std::string_view name) {
  return fail_with("Player {} does not exist.", name);
}

CommandResult list_privileges(Game& game, std::string_view name, std::string_view delimiter) {
  return answer_with("Privileges of {}: {}", name,
                     format_privilege_set(game.accounts.player_privileges(name), delimiter));
}

// The first gate, passed with either privilege. It runs before the target is looked up, so callers
// with neither do not learn whether an account exists.
bool may_change_any(Game& game, std::string_view caller) {
  return game.accounts.player_has_privileges(caller, "privs") ||
         game.accounts.player_has_privileges(caller, "basic_privs");
}

/// Without "privs" a caller may change only the basic privileges.
bool may_change_all_of(Game& game, std::string_view caller, const PrivilegeSet& privileges) {
  const PrivilegeSet basic = parse_privilege_set(game.settings.setting_text("basic_privs").value_or("interact,shout"));
  // std::ranges::includes needs both sets to iterate in the same sorted order. With the default
  // basic set of interact and shout, a caller without "privs" may change "shout", but "fly,shout"
  // is refused as a whole.
  return game.accounts.player_has_privileges(caller, "privs") || std::ranges::includes(basic, privileges);
}

PrivilegeSet registered_privileges(Game& game) {
  PrivilegeSet names;
  for (const auto& [name, definition] : game.privileges.privilege_registry()) names.insert(name);
  return names;
}

/// A line for each privilege that is not registered.
std::string describe_unknown(Game& game, const PrivilegeSet& privileges) {
  // Stays empty when every name is registered, which grant_to takes as success.
  std::string lines;
  for (const std::string& name : privileges) {
    if (!game.privileges.privilege_registry().contains(name)) lines += fmt::format("Unknown privilege: {}\n", name);
  }
  return lines;
}

/// How a change is logged, and told to its target.
struct ChangeWords {
  // The verb and preposition fill the log line, as in "Ann granted (fly) privileges to Bob".
  std::string_view verb;
  std::string_view preposition;
  // Follows the caller's name in the target's chat message, as in "Ann granted you privileges:
  // fly".
  std::string_view notice;
};

constexpr ChangeWords grant_words{"granted", "to", "granted you privileges"};
constexpr ChangeWords revoke_words{"revoked", "from", "revoked privileges from you"};

// Edits a local copy of the target's privileges and stores it once, after all changes are made.
// Callers must already have checked the target's account and the caller's right to make the
// change.
CommandResult change_privileges(Game& game, std::string_view caller, std::string_view target,
                                const PrivilegeSet& changed, PrivilegeMethod method) {
  const bool is_grant = method == PrivilegeMethod::grant;
  PrivilegeSet held = game.accounts.player_privileges(target);
  for (const std::string& privilege : changed) {
    if (is_grant) {
      held.insert(privilege);
    } else {
      held.erase(privilege);
    }
    // The handlers run for each name in the request, even when the target's set already had it or
    // never did.
    game.privileges.run_privilege_handlers(target, privilege, caller, method);
  }
  // A failed store ends here, so nothing is logged and the target gets no message.
  if (!game.accounts.store_player_privileges(target, held)) return fail_with("Failed to store the privileges.");

  const auto& [verb, preposition, notice] = is_grant ? grant_words : revoke_words;
  game.log.action("{} {} ({}) privileges {} {}", caller, verb, format_privilege_set(changed, ", "), preposition,
                  target);
  if (target != caller) {
    game.chat.send_chat_to(target, fmt::format("{} {}: {}", caller, notice, format_privilege_set(changed, " ")));
  }
  // The reply reads the privileges back from the accounts, so it shows the full set the target now
  // holds and not just the change.
  return list_privileges(game, target, " ");
}

CommandResult grant_to(Game& game, std::string_view caller, std::string_view target, std::string_view text) {
  if (!may_change_any(game, caller)) return insufficient_privileges();
  if (!game.accounts.player_account_exists(target)) return no_such_player(target);

  // "all" is expanded before the permission check, so a caller with only "basic_privs" is refused
  // if any registered privilege lies outside the basic set.
  const PrivilegeSet requested = text == every_privilege ? registered_privileges(game) : parse_privilege_set(text);
  if (!may_change_all_of(game, caller, requested)) return insufficient_privileges();
  // Only typed names can fail here, since the expansion of "all" comes from the registry itself.
  if (const std::string unknown = describe_unknown(game, requested); !unknown.empty()) return fail_with("{}", unknown);

  return change_privileges(game, caller, target, requested, PrivilegeMethod::grant);
}

CommandResult grant(Game& game, std::string_view caller, std::string_view parameters) {
  const auto parts = split_word_and_rest(parameters);
  if (!parts) return fail_with("Invalid parameters (see /help grant)");
  return grant_to(game, caller, parts->word, parts->rest);
}

// The caller is also the target, and the whole text is the privilege list, so the same permission
// checks apply as for granting to others.
CommandResult grant_to_caller(Game& game, std::string_view caller, std::string_view parameters) {
  if (parameters.empty()) return fail_with("Invalid parameters (see /help grantme)");
  return grant_to(game, caller, caller, parameters);
}

CommandResult revoke(Game& game, std::string_view caller, std::string_view parameters) {
  if (!may_change_any(game, caller)) return insufficient_privileges();
  const auto parts = split_word_and_rest(parameters);
  if (!parts) return fail_with("Invalid parameters (see /help revoke)");

  const auto [target, text] = *parts;
  if (!game.accounts.player_account_exists(target)) return no_such_player(target);
  const PrivilegeSet named = parse_privilege_set(text);
  // The check uses the text as typed, so "all" counts as a name of its own here. The default basic
  // set does not contain it, so revoking everything then takes "privs".
  if (!may_change_all_of(game, caller, named)) return insufficient_privileges();

  // Names are not checked against the registry, so a privilege that is no longer registered can
  // still be taken away.
  const PrivilegeSet revoked = text == every_privilege ? game.accounts.player_privileges(target) : named;
  return change_privileges(game, caller, target, revoked, PrivilegeMethod::revoke);
}

CommandResult show_privileges(Game& game, std::string_view caller, std::string_view parameters) {
  // Trimming comes first, so that parameters of nothing but spaces also mean the caller.
  const std::string_view name = name_or_caller(trim_text(parameters), caller);
  if (!game.accounts.player_account_exists(name)) return no_such_player(name);
  return list_privileges(game, name, ", ");
}

CommandResult show_holders(Game& game, std::string_view, std::string_view parameters) {
  const std::string_view privilege = trim_text(parameters);
  if (privilege.empty()) return fail_with("Invalid parameters (see /help haspriv)");
  if (!game.privileges.privilege_registry().contains(privilege)) return fail_with("Unknown privilege!");

  // Holds views and not copies, so the login names must stay alive until they are joined below.
  std::vector<std::string_view> holders;
  for (const PlayerHandle player : game.players.online_players()) {
    const std::string& name = player.player_login_name();
    if (game.accounts.player_has_privileges(name, privilege)) holders.push_back(name);
  }
  return answer_with("Players online with the \"{}\" privilege: {}", privilege, fmt::join(holders, ", "));
}

}  // namespace

// The grant and revoke commands list no privileges because the dispatcher would demand all of
// those listed, while either "privs" or "basic_privs" is enough. Their handlers make that check.
void define_privilege_commands(ChatCommands& commands) {
  commands.define_chat_command("privs",
                               {"[<name>]", "Show privileges of yourself or another player", {}, show_privileges});
  commands.define_chat_command(
      "haspriv", {"<privilege>", "Return list of all online players with privilege.", {"basic_privs"}, show_holders});
  commands.define_chat_command("grant", {"<name> (<privilege> | all)", "Give privileges to player", {}, grant});
  commands.define_chat_command("grantme", {"<privilege> | all", "Grant privileges to yourself", {}, grant_to_caller});
  commands.define_chat_command("revoke", {"<name> (<privilege> | all)", "Remove privileges from player", {}, revoke});
}

}  // namespace terravox
