#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "builtin/game/accounts/auth_handler.hpp"

namespace terravox {

class DefaultAuthHandler;

/// Passwords and privileges, read and changed through the active authentication handler.
class Accounts {
 public:
  /// Reads "auth.txt", or throws `StorageError`.
  explicit Accounts(Game& game);
  /// Its handlers and its delayed saves refer to it.
  Accounts(const Accounts&) = delete;
  Accounts& operator=(const Accounts&) = delete;
  ~Accounts();

  /// The handler takes over all later calls. Throws `ModError` when a mod has installed one already.
  void install_auth_handler(std::unique_ptr<AuthHandler> handler);
  /// The installed handler, else the default one.
  AuthHandler& active_auth_handler() const;

  bool player_account_exists(std::string_view name) const;
  std::optional<std::string> account_hash(std::string_view name) const;
  void create_account(std::string_view name, std::string_view password_hash);

  /// The automatic ones included; none for a name without an account.
  PrivilegeSet player_privileges(std::string_view name) const;
  bool player_has_privileges(std::string_view name, std::string_view privilege) const;
  /// Those of `required` that the player lacks.
  PrivilegeSet missing_privileges(std::string_view name, const PrivilegeSet& required) const;

  /// Each of these is false when it failed, or the handler does not offer it.
  bool store_player_password(std::string_view name, std::string_view password_hash);
  bool store_player_privileges(std::string_view name, const PrivilegeSet& privileges);
  bool reload_auth_data();
  bool save_auth_data();
  bool flush_auth_data() { return save_auth_data(); }

 private:
  std::optional<std::string> check_joining_name(std::string_view name) const;
  void queue_periodic_save();

  Game& game_;
  std::unique_ptr<DefaultAuthHandler> default_auth_handler_;
  std::unique_ptr<AuthHandler> installed_auth_handler_;
  bool has_failed_at_shutdown_ = false;
};

}  // namespace terravox
