#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "builtin/game/accounts/privileges.hpp"
#include "platform/server/mod_roster.hpp"

namespace terravox {

/// What is kept under a player's name. The password itself is never seen here.
struct Account {
  std::string account_hash;
  PrivilegeSet account_privileges;
  /// In seconds since the epoch.
  std::optional<std::int64_t> account_last_login;
};

/// Where the accounts live. A mod may install its own; an operation that it leaves out reports false.
class AuthHandler {
 public:
  virtual ~AuthHandler() = default;

  /// With the privileges that the name holds automatically.
  virtual std::optional<Account> auth_entry_of(std::string_view name) const = 0;
  /// Nothing when no account can have that name.
  virtual std::optional<Account> auth_create_entry(std::string_view name, std::string_view password_hash) = 0;

  /// Both create the account if need be.
  virtual bool auth_store_password(std::string_view /*name*/, std::string_view /*password_hash*/) { return false; }
  virtual bool auth_store_privileges(std::string_view /*name*/, const PrivilegeSet& /*privileges*/) { return false; }

  /// Throws `StorageError` to say what is wrong with the stored data.
  virtual bool auth_reload_store() { return false; }
  virtual bool auth_commit_store() { return false; }
  virtual void auth_note_login(std::string_view /*name*/) {}

  /// Asked on every action of a player, so a handler does well to answer without copying the account.
  virtual bool auth_holds_privilege(std::string_view name, std::string_view privilege) const {
    const std::optional<Account> account = auth_entry_of(name);
    return account && account->account_privileges.contains(privilege);
  }

  /// True has the store committed before the world's next checkpoint.
  virtual bool auth_has_unsaved_changes() const { return false; }

  ModName origin_mod = unknown_mod;
};

}  // namespace terravox
