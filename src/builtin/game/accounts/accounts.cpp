/*
 * Passes each account question to the active handler, which is the one installed by a mod or else
 * the default one. The constructor hooks the accounts into the game's events: names are checked
 * before a join, logins are noted, and changes are saved at shutdown, at checkpoints and on a
 * timer. The choice of handler is made anew on each call, so these hooks also serve a handler that
 * is installed later.
 */
#include "builtin/game/accounts/accounts.hpp"

#include "builtin/common/scheduler.hpp"
#include "builtin/game/accounts/default_auth_handler.hpp"
#include "builtin/game/handlers.hpp"
#include "platform/server/log.hpp"
#include "platform/server/settings.hpp"
#include "support/errors.hpp"

namespace terravox {
namespace {

constexpr double seconds_between_saves = 600;

}  // namespace

Accounts::Accounts(Game& game) : game_(game), default_auth_handler_(std::make_unique<DefaultAuthHandler>(game)) {
  game.handlers.add_pre_join_handler([this](std::string_view name) { return check_joining_name(name); });
  // A `StorageError` leaves the constructor from here, whereas reload_auth_data turns it into a
  // log entry and false.
  default_auth_handler_->auth_reload_store();
  // Only once the mods are loaded is it known whether the accounts are kept here or by a mod's own handler.
  game.handlers.add_mods_loaded_handler([this] {
    if (!installed_auth_handler_) default_auth_handler_->check_accounts_of_stored_players();
  });

  game.handlers.add_player_join_handler(
      [this](PlayerHandle player) { active_auth_handler().auth_note_login(player.player_login_name()); });
  // The result is remembered because the checkpoint handler below depends on it.
  game.handlers.add_shutdown_handler([this] { has_failed_at_shutdown_ = !save_auth_data(); });
  // A player's belongings must never be on disk without the account, or anyone could claim them after a crash.
  // The last checkpoint does not try again what failed at shutdown: it would only report the failure twice.
  game.handlers.add_checkpoint_handler([this] {
    if (!has_failed_at_shutdown_ && active_auth_handler().auth_has_unsaved_changes()) save_auth_data();
  });
  // A single player game does without the timer and relies on the saves at checkpoints and
  // shutdown.
  if (!game.settings.single_player_game()) queue_periodic_save();
}

// Defined here because destroying the unique_ptr needs the complete DefaultAuthHandler, which the
// header only declares.
Accounts::~Accounts() = default;

void Accounts::install_auth_handler(std::unique_ptr<AuthHandler> handler) {
  // Tested before anything changes, so a second installation leaves the first handler in place.
  if (installed_auth_handler_) {
    throw ModError(
        fmt::format("Add-on authentication handler already registered by {}", installed_auth_handler_->origin_mod));
  }
  handler->origin_mod = game_.mods.origin_mod();
  installed_auth_handler_ = std::move(handler);
}

// The reference should not be kept across an installation, after which it would still name the
// default handler.
AuthHandler& Accounts::active_auth_handler() const {
  return installed_auth_handler_ ? *installed_auth_handler_ : *default_auth_handler_;
}

bool Accounts::player_account_exists(std::string_view name) const {
  return active_auth_handler().auth_entry_of(name).has_value();
}

std::optional<std::string> Accounts::account_hash(std::string_view name) const {
  std::optional<Account> account = active_auth_handler().auth_entry_of(name);
  if (!account) return std::nullopt;
  // The account is a local copy, so its hash can be moved out. No value means no account, which
  // differs from an empty hash.
  return std::move(account->account_hash);
}

void Accounts::create_account(std::string_view name, std::string_view password_hash) {
  active_auth_handler().auth_create_entry(name, password_hash);
}

PrivilegeSet Accounts::player_privileges(std::string_view name) const {
  return active_auth_handler().auth_entry_of(name).value_or(Account{}).account_privileges;
}

bool Accounts::player_has_privileges(std::string_view name, std::string_view privilege) const {
  // Asks the handler directly instead of searching player_privileges, so a handler must keep its
  // two answers consistent.
  return active_auth_handler().auth_holds_privilege(name, privilege);
}

PrivilegeSet Accounts::missing_privileges(std::string_view name, const PrivilegeSet& required) const {
  PrivilegeSet missing;
  for (const std::string& privilege : required) {
    // With "a" and "b" required and only "a" held, the result is "b"; an empty result means that
    // nothing is lacking.
    if (!player_has_privileges(name, privilege)) missing.insert(privilege);
  }
  return missing;
}

bool Accounts::store_player_password(std::string_view name, std::string_view password_hash) {
  return active_auth_handler().auth_store_password(name, password_hash);
}

bool Accounts::store_player_privileges(std::string_view name, const PrivilegeSet& privileges) {
  return active_auth_handler().auth_store_privileges(name, privileges);
}

bool Accounts::reload_auth_data() {
  try {
    return active_auth_handler().auth_reload_store();
  } catch (const StorageError& error) {
    game_.log.error("{}", error.what());
    return false;
  }
}

bool Accounts::save_auth_data() {
  return active_auth_handler().auth_commit_store();
}

std::optional<std::string> Accounts::check_joining_name(std::string_view name) const {
  // The default store says nothing about the names that an installed handler knows, so the check
  // is left out.
  if (installed_auth_handler_) return std::nullopt;

  const std::optional<std::string_view> lookalike = default_auth_handler_->find_lookalike(name);
  if (!lookalike) return std::nullopt;
  // Giving a text ends the walk over the pre-join handlers. The name found is copied into it, so
  // the view is not needed afterwards.
  return fmt::format(
      "\nYou can not register as '{}'! Another player called '{}' is already registered. "
      "Please check the spelling if it's your account or use a different name.",
      name, *lookalike);
}

void Accounts::queue_periodic_save() {
  // Each run queues the next, counted from the scheduler's clock at that step: a save at 600.05
  // makes the next one due at about 1200.05. A save that returns false does not break the chain,
  // but one that throws does.
  game_.scheduler.run_after(seconds_between_saves, [this] {
    save_auth_data();
    queue_periodic_save();
  });
}

}  // namespace terravox
