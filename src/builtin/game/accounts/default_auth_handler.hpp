#pragma once

#include "builtin/game/accounts/auth_handler.hpp"

namespace terravox {

/// Keeps all accounts in memory, and reads and writes them as "auth.txt".
class DefaultAuthHandler final : public AuthHandler {
 public:
  explicit DefaultAuthHandler(Game& game) : game_(game) {}

  std::optional<Account> auth_entry_of(std::string_view name) const override;
  std::optional<Account> auth_create_entry(std::string_view name, std::string_view password_hash) override;
  bool auth_store_password(std::string_view name, std::string_view password_hash) override;
  bool auth_store_privileges(std::string_view name, const PrivilegeSet& privileges) override;
  /// Adds and replaces accounts, and never removes one.
  bool auth_reload_store() override;
  bool auth_commit_store() override;
  void auth_note_login(std::string_view name) override;
  bool auth_holds_privilege(std::string_view name, std::string_view privilege) const override;
  bool auth_has_unsaved_changes() const override { return has_unsaved_changes_; }

  /// Throws `StorageError` when the world holds players but there are no accounts: "auth.txt" has been deleted or
  /// emptied, and a new one would let anyone take over their names.
  void check_accounts_of_stored_players() const;

  /// For a name without an account: the name of an account that differs from it only in case.
  std::optional<std::string_view> find_lookalike(std::string_view name) const;

 private:
  bool holds_automatically(std::string_view name, const PrivilegeDef& privilege) const;
  bool can_store(std::string_view name) const;
  Account& edit_account(std::string_view name);
  void announce_missing(std::string_view name, const PrivilegeSet& privileges, const PrivilegeSet& others,
                        PrivilegeMethod method);
  /// Gives the first invalid line, at which reading stops.
  std::optional<std::string_view> read_accounts(std::string_view text);
  std::string auth_file_location() const;

  Game& game_;
  NameMap<Account> accounts_;
  bool has_unsaved_changes_ = false;
};

}  // namespace terravox
