/*
 * Replaces the stored picture whenever a text message arrives on the preview channel; a message
 * without text leaves it unchanged.
 */
#include "mods/player/player_api/client_player_api.hpp"

#include "mods/player/cliqua/bundle_client.hpp"
#include "mods/player/player_api/player_model.hpp"

namespace terravox {

ClientPlayerApi::ClientPlayerApi(BundleClient& client) : preview_(blank_texture) {
  client.add_bundle_message_handler(preview_channel, [this](const Value& message) {
    if (const auto texture = message.text()) preview_ = *texture;
  });
}

}  // namespace terravox
