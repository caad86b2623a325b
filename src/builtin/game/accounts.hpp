#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "builtin/game/privileges.hpp"

namespace terravox {

/// Passwords and privileges, read and changed through the active authentication handler.
class Accounts {
 public:
  /// Reads "auth.txt", or throws `StorageError`.
  explicit Accounts(Game& game);
  ~Accounts();

  bool player_account_exists(std::string_view name) const;
  std::optional<std::string> account_hash(std::string_view name) const;
  void create_account(std::string_view name, std::string_view password_hash);

  /// The automatic ones included; none for a name without an account.
  PrivilegeSet player_privileges(std::string_view name) const;
  bool player_has_privileges(std::string_view name, std::string_view privilege) const;
  /// Those of `required` that the player lacks.
  PrivilegeSet missing_privileges(std::string_view name, const PrivilegeSet& required) const;

  bool store_player_password(std::string_view name, std::string_view password_hash);
  bool store_player_privileges(std::string_view name, const PrivilegeSet& privileges);
  bool reload_auth_data();
  bool save_auth_data();
};

}  // namespace terravox
