#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "builtin/game.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// The names of the privileges that a player holds.
using PrivilegeSet = NameSet;

PrivilegeSet parse_privilege_set(std::string_view text);
std::string format_privilege_set(const PrivilegeSet& privileges, std::string_view delimiter = ",");

/// A named right, and who holds it without being granted it.
struct PrivilegeDef {
  /// True keeps the change from the general grant or revoke handlers.
  using ChangeHandler = std::function<bool(std::string_view name, std::optional<std::string_view> caller)>;

  std::string privilege_summary = "(no description)";
  bool grant_in_singleplayer = true;
  /// Unset, it follows `grant_in_singleplayer`.
  std::optional<bool> grant_to_admin;
  ChangeHandler handle_privilege_grant;
  ChangeHandler handle_privilege_revoke;
};

/// Whether a change of privileges gives them or takes them away.
enum class PrivilegeMethod { grant, revoke };

/// The rights that exist, the built-in ones from the start. `Accounts` knows who holds them.
class Privileges {
 public:
  explicit Privileges(Game& game);

  /// Replaces an earlier definition.
  void define_privilege(std::string_view name, PrivilegeDef definition = {});
  const NameMap<PrivilegeDef>& privilege_registry() const { return registry_; }

  /// Asks the privilege's own handler, then the general ones until one gives false.
  void run_privilege_handlers(std::string_view name, std::string_view privilege, std::optional<std::string_view> caller,
                              PrivilegeMethod method);

 private:
  const Handlers& handlers_;
  NameMap<PrivilegeDef> registry_;
};

}  // namespace terravox
