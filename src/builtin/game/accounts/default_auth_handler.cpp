/*
 * Serves and changes the accounts held in `accounts_`, which a reload fills from the file and a
 * commit writes out whole. Changes go through `edit_account`, which marks the store as unsaved
 * until a commit succeeds; a reload writes to the map directly and leaves that mark alone.
 * Privileges that follow from the settings and the registry are worked out on each query and kept
 * apart from the stored ones.
 */
#include "builtin/game/accounts/default_auth_handler.hpp"

#include "builtin/game/accounts/auth_file.hpp"
#include "platform/players/accounts/password_hash.hpp"
#include "platform/players/players.hpp"
#include "platform/server/clock.hpp"
#include "platform/server/log.hpp"
#include "platform/server/settings.hpp"
#include "platform/storage/world_files.hpp"
#include "platform/storage/world_store.hpp"
#include "support/errors.hpp"
#include "support/records/value_text.hpp"
#include "support/text/text.hpp"

namespace terravox {

std::optional<Account> DefaultAuthHandler::auth_entry_of(std::string_view name) const {
  const Account* stored = find_entry(accounts_, name);
  if (!stored) return std::nullopt;

  // The copy takes the automatic privileges, so the stored account stays free of them. Passing
  // this set on to `auth_store_privileges` would make them permanent.
  Account account = *stored;
  for (const auto& [privilege, definition] : game_.privileges.privilege_registry()) {
    if (holds_automatically(name, definition)) account.account_privileges.insert(privilege);
  }
  return account;
}

bool DefaultAuthHandler::auth_holds_privilege(std::string_view name, std::string_view privilege) const {
  const Account* account = find_entry(accounts_, name);
  if (!account) return false;
  if (account->account_privileges.contains(privilege)) return true;

  // Only an automatic privilege needs a definition; a stored one has counted above even if the
  // registry lacks it. The answer has to match the set that `auth_entry_of` builds.
  const PrivilegeDef* definition = find_entry(game_.privileges.privilege_registry(), privilege);
  return definition && holds_automatically(name, *definition);
}

std::optional<Account> DefaultAuthHandler::auth_create_entry(std::string_view name, std::string_view password_hash) {
  if (!fits_auth_file(name)) return std::nullopt;

  game_.log.action("[AUTH] Adding entry for new player {}", name);
  // Replaces an account that already has this name, so the callers below first check that there is
  // none.
  return edit_account(name) = {
             .account_hash = std::string(password_hash),
             .account_privileges = parse_privilege_set(game_.settings.setting_text("default_privs").value_or("")),
             .account_last_login = game_.clock.wall_seconds(),
         };
}

bool DefaultAuthHandler::auth_store_password(std::string_view name, std::string_view password_hash) {
  if (!can_store(name)) return false;

  if (accounts_.contains(name)) {
    game_.log.action("[AUTH] Setting password for existing player {}", name);
    edit_account(name).account_hash = password_hash;
  } else {
    game_.log.action("[AUTH] Setting password for new player {}", name);
    // Cannot be refused: `can_store` passes a name without an account only if it fits the file.
    auth_create_entry(name, password_hash);
  }
  return true;
}

bool DefaultAuthHandler::auth_store_privileges(std::string_view name, const PrivilegeSet& privileges) {
  if (!can_store(name)) return false;

  game_.log.action("[AUTH] Setting privileges for player {}", name);
  if (!accounts_.contains(name)) {
    auth_create_entry(name,
                      password_hash_for(name, game_.settings.setting_text(default_password_setting).value_or("")));
  }

  // A copy, so that a handler that changes accounts does not alter the set being compared. With
  // {fly, shout} before and {shout, zoom} now, the grant handlers run for zoom, then the revoke
  // handlers for fly, and only then is the new set stored.
  const PrivilegeSet before = edit_account(name).account_privileges;
  announce_missing(name, privileges, before, PrivilegeMethod::grant);
  announce_missing(name, before, privileges, PrivilegeMethod::revoke);
  edit_account(name).account_privileges = privileges;
  game_.players.signal_auth_changed(name);
  return true;
}

bool DefaultAuthHandler::auth_reload_store() {
  game_.log.action("[AUTH] Reading authentication data from disk");
  const FileContents file = game_.world_files.read_world_file(auth_file_name);
  if (file.error) {
    const std::string problem =
        fmt::format("{} could not be opened for reading ({})", auth_file_location(), file.error.message());
    // A file that is there must not pass for a new world: the next save would replace it.
    if (file.error != std::errc::no_such_file_or_directory) throw StorageError(problem);

    game_.log.info("{}; assuming new world", problem);
    return true;
  }

  const std::optional<std::string_view> invalid_line = read_accounts(file.bytes);
  // Comes before the throw, because the accounts read ahead of an invalid line are already in
  // place.
  game_.players.signal_auth_changed();
  if (invalid_line) throw StorageError("Invalid line in auth.txt: " + describe_value(std::string(*invalid_line)));
  return true;
}

void DefaultAuthHandler::check_accounts_of_stored_players() const {
  // Every stored player had an account by the checkpoint that stored him, so the accounts have been lost.
  if (accounts_.empty() && !game_.platform.store.keys(RecordKind::player).empty()) {
    throw StorageError(
        fmt::format("{} is missing or holds no accounts, but the world holds players", auth_file_location()));
  }
}

bool DefaultAuthHandler::auth_commit_store() {
  game_.log.action("[AUTH] Writing authentication data to disk");
  std::string text;
  for (const auto& [name, account] : accounts_) text += format_auth_line(name, account);

  if (const std::error_code error = game_.world_files.write_world_file(auth_file_name, text)) {
    game_.log.error("{} could not be opened for writing: {}", auth_file_location(), error.message());
    return false;
  }
  // Reached only after a successful write, so a failed one leaves the changes marked as unsaved.
  has_unsaved_changes_ = false;
  return true;
}

void DefaultAuthHandler::auth_note_login(std::string_view name) {
  // Without the check, `edit_account` would create an empty account for an unknown name.
  if (accounts_.contains(name)) edit_account(name).account_last_login = game_.clock.wall_seconds();
}

std::optional<std::string_view> DefaultAuthHandler::find_lookalike(std::string_view name) const {
  if (accounts_.contains(name)) return std::nullopt;

  const std::string lowered = lower_text(name);
  for (const auto& [registered, account] : accounts_) {
    if (lower_text(registered) == lowered) return registered;
  }
  return std::nullopt;
}

bool DefaultAuthHandler::holds_automatically(std::string_view name, const PrivilegeDef& privilege) const {
  // In single player the admin's name plays no part. Otherwise an unset `grant_to_admin` or an
  // unset "name" setting compares unequal and grants nothing.
  if (game_.settings.single_player_game()) return privilege.grant_in_singleplayer;
  return privilege.grant_to_admin == true && game_.settings.setting_text("name") == name;
}

bool DefaultAuthHandler::can_store(std::string_view name) const {
  // An account read from the file may have a name that `fits_auth_file` refuses, such as one with
  // a tab, and can still be changed.
  return accounts_.contains(name) || fits_auth_file(name);
}

// Creates an empty account for a name without one, so callers check for it first or fill it at
// once.
Account& DefaultAuthHandler::edit_account(std::string_view name) {
  has_unsaved_changes_ = true;
  return accounts_[std::string(name)];
}

/// Runs the handlers of each of `privileges` that `others` lacks.
void DefaultAuthHandler::announce_missing(std::string_view name, const PrivilegeSet& privileges,
                                          const PrivilegeSet& others, PrivilegeMethod method) {
  for (const std::string& privilege : privileges) {
    if (!others.contains(privilege)) game_.privileges.run_privilege_handlers(name, privilege, std::nullopt, method);
  }
}

// The accounts before the invalid line have been taken over by the time it is returned. A name
// that occurs twice keeps its last line.
std::optional<std::string_view> DefaultAuthHandler::read_accounts(std::string_view text) {
  for (const std::string_view line : split_text(text, '\n')) {
    auto entry = parse_auth_line(line);
    if (!entry) return line;
    accounts_[entry->first] = std::move(entry->second);
  }
  return std::nullopt;
}

std::string DefaultAuthHandler::auth_file_location() const {
  return (game_.world_files.world_folder() / auth_file_name).string();
}

}  // namespace terravox
