/*
 * Builds the registry of privileges and tells handlers when one is given or taken away. The
 * constructor turns each row of the built-in table into a `PrivilegeDef` and registers it through
 * `define_privilege`, the same way that later definitions take. `run_privilege_handlers` only
 * notifies; storing the new set is up to its caller. The two text functions convert between a set
 * and a delimited list.
 */
#include "builtin/game/accounts/privileges.hpp"

#include <fmt/format.h>

#include "builtin/game/handlers.hpp"
#include "platform/server/settings.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

/// Who holds a privilege without being granted it.
enum class Holders { nobody, admin, admin_and_single_player, both_in_creative_mode };

struct BuiltinPrivilege {
  std::string_view name;
  std::string_view summary;
  Holders holders;
};

constexpr BuiltinPrivilege builtin_privileges[] = {
    {"interact", "Can interact with things and modify the world", Holders::admin_and_single_player},
    {"shout", "Can speak in chat", Holders::admin_and_single_player},
    {"basic_privs", "Can modify 'shout' and 'interact' privileges", Holders::admin_and_single_player},
    {"privs", "Can modify privileges", Holders::admin_and_single_player},
    {"teleport", "Can teleport self", Holders::both_in_creative_mode},
    {"bring", "Can teleport other players", Holders::nobody},
    {"settime", "Can set the time of day using /time", Holders::both_in_creative_mode},
    {"server", "Can do server maintenance stuff", Holders::admin},
    {"protection_bypass", "Can bypass node protection in the world", Holders::nobody},
    {"ban", "Can ban and unban players", Holders::admin},
    {"kick", "Can kick players", Holders::admin},
    {"give", "Can use /give and /giveme", Holders::nobody},
    {"password", "Can use /setpassword and /clearpassword", Holders::nobody},
    {"fly", "Can use fly mode", Holders::both_in_creative_mode},
    {"fast", "Can use fast mode", Holders::admin_and_single_player},
    {"noclip", "Can fly through solid nodes using noclip mode", Holders::nobody},
    {"rollback", "Can use the rollback functionality", Holders::nobody},
    {"zoom", "Can zoom the camera", Holders::both_in_creative_mode},
    {"debug", "Allows enabling various debug options that may affect gameplay", Holders::admin},
};

}  // namespace

PrivilegeSet parse_privilege_set(std::string_view text) {
  PrivilegeSet privileges;
  for (const std::string_view piece : split_text(text, ',')) {
    // Blank pieces are dropped and repeats fall together in the set: "shout, fly,,shout" gives fly
    // and shout.
    if (const std::string_view name = trim_text(piece); !name.empty()) privileges.emplace(name);
  }
  return privileges;
}

std::string format_privilege_set(const PrivilegeSet& privileges, std::string_view delimiter) {
  return fmt::to_string(fmt::join(privileges, delimiter));
}

Privileges::Privileges(Game& game) : handlers_(game.handlers) {
  // Read once here, so a later change of the setting leaves the built-in definitions as they are.
  const bool is_creative = game.settings.setting_flag("creative_mode").value_or(false);
  for (const auto& [name, summary, holders] : builtin_privileges) {
    // With creative mode off, "fly" gets false for both grants; with it on, true for both. "ban"
    // is `Holders::admin`, so in either case it gets false for single player and true for the
    // admin.
    const bool for_both =
        holders == Holders::admin_and_single_player || (holders == Holders::both_in_creative_mode && is_creative);
    define_privilege(name, {.privilege_summary = std::string(summary),
                            .grant_in_singleplayer = for_both,
                            .grant_to_admin = for_both || holders == Holders::admin});
  }
}

void Privileges::define_privilege(std::string_view name, PrivilegeDef definition) {
  // Tests whether a value is set, not the value itself: an explicit false stays false.
  if (!definition.grant_to_admin) definition.grant_to_admin = definition.grant_in_singleplayer;
  registry_[std::string(name)] = std::move(definition);
}

void Privileges::run_privilege_handlers(std::string_view name, std::string_view privilege,
                                        std::optional<std::string_view> caller, PrivilegeMethod method) {
  const bool is_grant = method == PrivilegeMethod::grant;
  // A privilege without a definition has no handler of its own, but still reaches the general
  // ones.
  if (const PrivilegeDef* definition = find_entry(registry_, privilege)) {
    // A copy, since the handler may define its privilege anew.
    const auto own_handler = is_grant ? definition->handle_privilege_grant : definition->handle_privilege_revoke;
    // The two kinds of handler stop the run with opposite answers: true here, false in the list
    // below.
    if (own_handler && own_handler(name, caller)) return;
  }

  const auto& list = is_grant ? handlers_.privilege_grant_handlers : handlers_.privilege_revoke_handlers;
  // The length is taken once, so handlers appended during the run are left for the next change.
  for (std::size_t position = 0, count = list.size(); position < count; ++position) {
    if (!list.call(position, name, caller, privilege)) return;
  }
}

}  // namespace terravox
