/*
 * Manages the bundles that run inside the players' clients and the messages between them and the
 * server. When a client starts, start_bundles runs the wanted bundles in the order of their
 * registration and then reports on the channel "cliqua:loaded". The server answers the first such
 * report of a login by running the bundles-loaded handlers. What it remembers of a login sits in
 * logins_ and is dropped when the player leaves.
 */
#include "mods/player/cliqua/cliqua.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "builtin/common/handler_walk.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/mod_loader.hpp"
#include "platform/players/players.hpp"
#include "platform/server/settings.hpp"
#include "support/errors.hpp"

namespace terravox {
namespace {

constexpr std::string_view loaded_channel = "cliqua:loaded";

bool is_wanted(const ClientBundleDef& bundle, std::string_view player_name, const NameSet& started) {
  // A bundle without is_enabled_for is for everyone. One that is turned off for a player is
  // missing from the started names, so the bundles that depend on it are skipped as well.
  if (bundle.is_enabled_for && !bundle.is_enabled_for(player_name)) return false;
  return std::ranges::all_of(bundle.depends, [&](const std::string& name) { return started.contains(name); });
}

}  // namespace

Cliqua::Cliqua(Game& game) : game_(game) {
  game.handlers.add_client_start_handler([this](ClientEnvironment& environment) { start_bundles(environment); });
  // This also drops has_loaded, so that a player who comes back is answered again.
  game.handlers.add_player_leave_handler([this](PlayerHandle player) { logins_.forget(player); });
  add_bundle_message_handler(loaded_channel,
                             [this](PlayerHandle player, const Value&) { note_bundles_loaded(player); });
}

void Cliqua::add_client_script_bundle(ClientBundleDef bundle) {
  if (has_bundle(bundle.name)) throw ModError(fmt::format("Client bundle \"{}\" is already registered", bundle.name));
  // A dependency must be registered before the bundle that needs it. This rules out cycles and
  // lets start_bundles manage with a single pass.
  for (const std::string& needed : bundle.depends) {
    if (has_bundle(needed)) continue;
    throw ModError(fmt::format("Client bundle \"{}\" depends on the unknown bundle \"{}\"", bundle.name, needed));
  }
  bundles_.push_back(std::move(bundle));
}

void Cliqua::add_bundles_loaded_handler(BundlesLoaded::Handler handler) {
  bundles_loaded_handlers_.append(std::move(handler), game_.mods.running_mod());
}

void Cliqua::send_bundle_message(PlayerHandle player, std::string_view channel, Value message) const {
  game_.players.send_client_message(player, channel, std::move(message));
}

void Cliqua::send_bundle_message_to_all(std::string_view channel, const Value& message) const {
  for (const PlayerHandle& player : game_.players.online_players()) {
    // Each recipient gets a copy of the message, since send_bundle_message takes its value and
    // moves it on.
    if (client_bundles_enabled(player)) send_bundle_message(player, channel, message);
  }
}

void Cliqua::add_bundle_message_handler(std::string_view channel, MessageHandler handler) {
  game_.handlers.add_client_message_handler([wanted = std::string(channel), handler = std::move(handler)](
                                                PlayerHandle player, std::string_view arrived, const Value& message) {
    if (arrived == wanted) handler(player, message);
  });
}

bool Cliqua::has_bundle(std::string_view name) const {
  return std::ranges::find(bundles_, name, &ClientBundleDef::name) != bundles_.end();
}

void Cliqua::start_bundles(ClientEnvironment& environment) const {
  BundleClient& client = environment.keep(std::make_shared<BundleClient>(environment));
  NameSet started;
  for (const ClientBundleDef& bundle : bundles_) {
    if (!is_wanted(bundle, client.local_player_name(), started)) continue;
    bundle.start(client);
    started.insert(bundle.name);
  }
  // This has to come last: the server's answers go to handlers that the bundles add while they
  // start.
  client.send_bundle_message(loaded_channel, {});
}

void Cliqua::note_bundles_loaded(PlayerHandle player) {
  // The answers are large, so a client cannot ask for them twice.
  if (std::exchange(logins_.of(player).has_loaded, true)) return;
  run_handler_list(game_.mods, bundles_loaded_handlers_, player);
}

Cliqua* load_cliqua_if_enabled(ModLoader& mods) {
  if (!mods.game().settings.setting_flag("enable_client_bundles").value_or(false)) return nullptr;
  return &mods.load<Cliqua>("cliqua");
}

}  // namespace terravox
