#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/common/handler_list.hpp"
#include "builtin/game.hpp"
#include "builtin/game/players/per_player.hpp"
#include "mods/player/cliqua/bundle_client.hpp"

namespace terravox {

class ModLoader;

/// A piece of a mod that runs inside the players' clients. It is compiled in and chosen by name: no code is sent.
struct ClientBundleDef {
  std::string name;
  /// Starts the bundle's module: `[](BundleClient& client) { client.start_module<Preview>(); }`.
  std::function<void(BundleClient&)> start;
  /// Bundles that were added before. A client that lacks one of them does not get this one.
  std::vector<std::string> depends;
  /// Asked when the player joins. Unset, the bundle is for everyone.
  std::function<bool(std::string_view player_name)> is_enabled_for;
};

/// The server's side of client bundles, and of the named channels between the two sides. A message is plain data,
/// and one from a client is untrusted. The mod is optional, so others hold it by a pointer that may be null.
class Cliqua {
 public:
  using BundlesLoaded = HandlerList<void(PlayerHandle)>;
  using MessageHandler = std::function<void(PlayerHandle, const Value&)>;

  explicit Cliqua(Game& game);
  Cliqua(const Cliqua&) = delete;
  Cliqua& operator=(const Cliqua&) = delete;

  /// Throws `ModError` for a name that is taken, or a dependency that is unknown.
  void add_client_script_bundle(ClientBundleDef bundle);
  /// Runs once a login, after the join handlers, when the client's modules are there to hear the first message.
  void add_bundles_loaded_handler(BundlesLoaded::Handler handler);
  /// Every client that is in the game runs bundles.
  bool client_bundles_enabled(PlayerHandle player) const { return static_cast<bool>(player); }

  /// Arrives on the client's next step.
  void send_bundle_message(PlayerHandle player, std::string_view channel, Value message) const;
  /// To every client in the game that runs bundles.
  void send_bundle_message_to_all(std::string_view channel, const Value& message) const;
  void add_bundle_message_handler(std::string_view channel, MessageHandler handler);

 private:
  struct Login {
    bool has_loaded = false;
  };

  bool has_bundle(std::string_view name) const;
  void start_bundles(ClientEnvironment& environment) const;
  void note_bundles_loaded(PlayerHandle player);

  Game& game_;
  std::vector<ClientBundleDef> bundles_;
  BundlesLoaded bundles_loaded_handlers_;
  PerPlayer<Login> logins_;
};

/// Null unless the setting "enable_client_bundles" is on.
Cliqua* load_cliqua_if_enabled(ModLoader& mods);

}  // namespace terravox
