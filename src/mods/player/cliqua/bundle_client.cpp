/*
 * Passes a module's calls on to its client environment, and hands each message handler only what
 * arrives on its own channel.
 */
#include "mods/player/cliqua/bundle_client.hpp"

#include "platform/players/client.hpp"

namespace terravox {

const std::string& BundleClient::local_player_name() const {
  return environment_.client().local_player_name();
}

void BundleClient::send_bundle_message(std::string_view channel, const Value& message) const {
  environment_.client().send_server_message(channel, message);
}

void BundleClient::add_bundle_message_handler(std::string_view channel, std::function<void(const Value&)> handler) {
  // The channel is copied into the handler, because the caller's view may end before a message
  // arrives.
  environment_.add_server_message_handler(
      [wanted = std::string(channel), handler = std::move(handler)](std::string_view arrived, const Value& message) {
        if (arrived == wanted) handler(message);
      });
}

}  // namespace terravox
